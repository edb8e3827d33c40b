/*
 * Carries out and takes back the undoable edits of a drawing. QUndoStack calls redo() on push and
 * on each later redo, and undo() to go back; both wrap the subclass's Apply() or Revert() in a
 * raised command depth. Apply() records the state it is about to overwrite, and Revert() writes
 * that state back, so the two have to alternate, Apply() first. Commands refer to objects by raw
 * pointer, and where these could have left the drawing the command declares itself obsolete
 * instead of touching them.
 */
#include "edit_commands.h"

#include <algorithm>

#include "colorref.h"
#include "polygon_object.h"

namespace quillmark {

void DrawingCommand::redo() {
    // The depth stays raised for the whole change, because object methods that Apply() calls, such
    // as Reposition(), end in SetModifiedFlag() on the drawing.
    ++m_drawing.m_commandDepth;
    Apply();
    --m_drawing.m_commandDepth;
}

void DrawingCommand::undo() {
    ++m_drawing.m_commandDepth;
    Revert();
    --m_drawing.m_commandDepth;
}

bool DrawingCommand::AllPresent(const std::vector<PageObject*>& objects) const {
    // Callers check this before they use any stored pointer. An empty list counts as present.
    return std::ranges::all_of(
        objects, [this](const PageObject* each) { return m_drawing.IndexOf(each) >= 0; });
}

AddObjectsCommand::AddObjectsCommand(Drawing& drawing, const QString& name,
                                     std::vector<std::unique_ptr<PageObject>> objects)
    : DrawingCommand(drawing, name), m_held(std::move(objects)) {
    // Read from m_held, since the parameter has been moved from. The raw pointers stay valid as
    // ownership passes back and forth, because the objects themselves do not move.
    for (const auto& object : m_held) m_objects.push_back(object.get());
}

void AddObjectsCommand::Apply() {
    for (auto& object : m_held) m_drawing.AddObject(std::move(object));
    // Moving out leaves null pointers behind; they have to go before Revert() fills the list
    // again.
    m_held.clear();
}

void AddObjectsCommand::Revert() {
    if (!AllPresent(m_objects)) {
        // QUndoStack deletes a command that is obsolete after its undo or redo, so it is not run
        // again.
        setObsolete(true);
        return;
    }
    // Taken last to first and each put at the front, so m_held ends in the original order and a
    // redo adds the objects in the same order as before.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        m_held.insert(m_held.begin(), m_drawing.RemoveObject(*it));
}

RemoveObjectsCommand::RemoveObjectsCommand(Drawing& drawing, const QString& name,
                                           std::vector<PageObject*> objects)
    : DrawingCommand(drawing, name), m_objects(std::move(objects)) {}

void RemoveObjectsCommand::Apply() {
    if (!AllPresent(m_objects)) {
        setObsolete(true);
        return;
    }
    for (PageObject* object : m_objects) {
        // The place is read after the earlier objects have left. Removing B and C from A B C D
        // records 1 for both; Revert() puts C at 1, giving A C D, then B at 1, giving A B C D.
        const int at = m_drawing.IndexOf(object);
        m_held.emplace_back(m_drawing.RemoveObject(object), at);
    }
}

void RemoveObjectsCommand::Revert() {
    // Back in the reverse order of leaving, each at its old place.
    for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
        m_drawing.InsertObject(std::move(it->first), it->second);
    m_held.clear();
}

RestackCommand::RestackCommand(Drawing& drawing, const QString& name, PageObject* object,
                               StackMove move)
    : DrawingCommand(drawing, name), m_object(object), m_move(move) {}

void RestackCommand::Apply() {
    // Read before the move, as the old place cannot be worked out from m_move afterwards.
    m_from = m_drawing.IndexOf(m_object);
    if (m_from < 0 || !m_drawing.MoveObject(m_object, m_move)) {
        setObsolete(true);
        return;
    }
    m_object->Repaint();
}

void RestackCommand::Revert() {
    if (!m_drawing.MoveObjectTo(m_object, m_from)) setObsolete(true);
}

RepositionCommand::RepositionCommand(Drawing& drawing, const QString& name,
                                     std::vector<PageObject*> objects, std::vector<QRect> bounds)
    : DrawingCommand(drawing, name), m_objects(std::move(objects)), m_bounds(std::move(bounds)) {}

void RepositionCommand::Apply() {
    if (!AllPresent(m_objects) || m_objects.size() != m_bounds.size()) {
        setObsolete(true);
        return;
    }
    // A redo runs this again, so what the last run saved is dropped first; m_old then matches
    // m_objects index for index.
    m_old.clear();
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        PageObject* object = m_objects[i];
        const auto* polygon = dynamic_cast<const PolygonObject*>(object);
        // Saved before Reposition() changes them. Objects that are not polygons get an empty list,
        // which Revert() ignores.
        m_old.push_back({object->m_bounds, polygon ? polygon->m_vertices : QPolygon()});
        object->Reposition(m_bounds[i]);
    }
}

void RepositionCommand::Revert() {
    if (!AllPresent(m_objects)) {
        setObsolete(true);
        return;
    }
    // The old points as they were: rescaling back would round them.
    for (std::size_t i = 0; i < m_old.size(); ++i) {
        PageObject* object = m_objects[i];
        // The fields are set directly, without Reposition(), so both repaints are made here: one
        // while the object still has its new place, one after the old place is back.
        object->Repaint();
        object->m_bounds = m_old[i].bounds;
        if (auto* polygon = dynamic_cast<PolygonObject*>(object))
            polygon->m_vertices = m_old[i].vertices;
        object->Repaint();
    }
}

ObjectLookCommand::ObjectLookCommand(Drawing& drawing, const QString& name,
                                     std::vector<PageObject*> objects, Change change, QColor colour,
                                     int weight, bool filled)
    : DrawingCommand(drawing, name),
      m_objects(std::move(objects)),
      m_change(change),
      m_colour(colour),
      m_weight(weight),
      m_filled(filled) {}

void ObjectLookCommand::Apply() {
    if (!AllPresent(m_objects)) {
        setObsolete(true);
        return;
    }
    m_old.clear();
    for (PageObject* object : m_objects) {
        // The whole look is saved whichever part changes, so Revert() needs no switch. The values
        // follow the field order of ObjectLook.
        m_old.push_back({object->m_outlined, object->m_outline, object->m_filled, object->m_fill});
        switch (m_change) {
            case Change::LineColour:
                object->ApplyLineColour(m_colour);
                break;
            case Change::FillColour:
                object->ApplyFillColour(m_colour);
                break;
            case Change::OutlineAndFill:
                object->ApplyOutlineAndFill(m_weight, m_filled);
                break;
        }
    }
}

void ObjectLookCommand::Revert() {
    if (!AllPresent(m_objects)) {
        setObsolete(true);
        return;
    }
    for (std::size_t i = 0; i < m_old.size(); ++i) {
        PageObject* object = m_objects[i];
        object->m_outlined = m_old[i].outlined;
        object->m_outline = m_old[i].outline;
        object->m_filled = m_old[i].filled;
        object->m_fill = m_old[i].fill;
        object->Repaint();
    }
}

PaperColourCommand::PaperColourCommand(Drawing& drawing, const QString& name, QColor colour)
    : DrawingCommand(drawing, name), m_colour(colour) {}

void PaperColourCommand::Apply() {
    // Read on each run, so undo returns to the colour that was there just before this redo.
    m_old = m_drawing.PaperColour();
    m_drawing.SetPaperColour(m_colour);
}

void PaperColourCommand::Revert() {
    m_drawing.SetPaperColour(m_old);
}

SummaryTextsCommand::SummaryTextsCommand(Drawing& drawing, const QString& name, Texts texts)
    : DrawingCommand(drawing, name), m_texts(std::move(texts)) {}

void SummaryTextsCommand::Apply() {
    SummaryInfo& info = m_drawing.Summary().Info();
    m_old.clear();
    for (const auto& [id, text] : m_texts) {
        // Only the ids in m_texts are saved and later written back; other properties are left
        // alone.
        m_old[id] = info.GetText(id).value_or(std::string());
        info.SetText(id, text);
    }
}

void SummaryTextsCommand::Revert() {
    SummaryInfo& info = m_drawing.Summary().Info();
    for (const auto& [id, text] : m_old) info.SetText(id, text);
}

}  // namespace quillmark
