// The edits of a drawing as undoable commands: each one pushed on the
// drawing's undo stack makes its change, and undoing it restores the drawing
// as it was, object for object and byte for byte in its file.
#pragma once

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing.h"
#include "page_object.h"

namespace quillmark {

// Runs its change with the drawing's own modified flag left alone: the undo
// stack's clean state says whether the drawing differs from its file.
class DrawingCommand : public QUndoCommand {
public:
    DrawingCommand(Drawing& drawing, const QString& name)
        : QUndoCommand(name), m_drawing(drawing) {}
    void redo() final;
    void undo() final;

protected:
    virtual void Apply() = 0;
    virtual void Revert() = 0;
    // Whether every object is still in the drawing; a command whose objects
    // went by another way than the stack does nothing from then on.
    bool AllPresent(const std::vector<PageObject*>& objects) const;

    Drawing& m_drawing;
};

// Objects arriving in front of all others: paste, insert, drop.
class AddObjectsCommand : public DrawingCommand {
public:
    AddObjectsCommand(Drawing& drawing, const QString& name,
                      std::vector<std::unique_ptr<PageObject>> objects);
    // The objects, owned by the drawing or, while undone, by the command.
    const std::vector<PageObject*>& Objects() const { return m_objects; }

private:
    void Apply() override;
    void Revert() override;

    std::vector<PageObject*> m_objects;
    std::vector<std::unique_ptr<PageObject>> m_held;  // while not in the drawing
};

// Objects leaving: delete, cut. The command keeps them until it goes.
class RemoveObjectsCommand : public DrawingCommand {
public:
    RemoveObjectsCommand(Drawing& drawing, const QString& name, std::vector<PageObject*> objects);

private:
    void Apply() override;
    void Revert() override;

    std::vector<PageObject*> m_objects;
    // What the last Apply took, with each one's place at the time, in the
    // order taken.
    std::vector<std::pair<std::unique_ptr<PageObject>, int>> m_held;
};

class RestackCommand : public DrawingCommand {
public:
    RestackCommand(Drawing& drawing, const QString& name, PageObject* object, StackMove move);

private:
    void Apply() override;
    void Revert() override;

    PageObject* m_object;
    StackMove m_move;
    int m_from = -1;
};

// New places for objects: a move or a resize, the whole of a drag.
class RepositionCommand : public DrawingCommand {
public:
    RepositionCommand(Drawing& drawing, const QString& name, std::vector<PageObject*> objects,
                      std::vector<QRect> bounds);

private:
    struct Place {
        QRect bounds;
        QPolygon vertices;  // a polygon's, which a resize rescales
    };
    void Apply() override;
    void Revert() override;

    std::vector<PageObject*> m_objects;
    std::vector<QRect> m_bounds;
    std::vector<Place> m_old;
};

// What an object looks like: outline, fill and their colours.
struct ObjectLook {
    bool outlined = true;
    PenRecord outline;
    bool filled = true;
    BrushRecord fill;
};

// The line colour, the fill colour or the shape properties of objects.
class ObjectLookCommand : public DrawingCommand {
public:
    enum class Change { LineColour, FillColour, OutlineAndFill };
    ObjectLookCommand(Drawing& drawing, const QString& name, std::vector<PageObject*> objects,
                      Change change, QColor colour, int weight = 0, bool filled = true);

private:
    void Apply() override;
    void Revert() override;

    std::vector<PageObject*> m_objects;
    Change m_change;
    QColor m_colour;
    int m_weight;
    bool m_filled;
    std::vector<ObjectLook> m_old;
};

class PaperColourCommand : public DrawingCommand {
public:
    PaperColourCommand(Drawing& drawing, const QString& name, QColor colour);

private:
    void Apply() override;
    void Revert() override;

    QColor m_colour;
    QColor m_old;
};

// New texts of the summary (title, author and the others, by property id),
// as the summary sheet edits them.
class SummaryTextsCommand : public DrawingCommand {
public:
    using Texts = std::map<std::uint32_t, std::string>;
    SummaryTextsCommand(Drawing& drawing, const QString& name, Texts texts);

private:
    void Apply() override;
    void Revert() override;

    Texts m_texts;
    Texts m_old;
};

}  // namespace quillmark
