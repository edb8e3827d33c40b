/*
 * Shows the properties of one object according to its actual type. A picture gets a message box
 * and is not changed, while any other object gets a sheet to edit. An accepted sheet goes to the
 * owning drawing as a command, and a cancelled one leaves the object as it was.
 */
#include "object_properties.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QObject>

#include "dialogs/shape_properties_page.h"
#include "drawing/edit_commands.h"
#include "drawing/picture_object.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {

// A picture has no verbs; its properties show what it is.
void ShowPictureProperties(const PictureObject& picture, QWidget* parent) {
    QMessageBox box(
        QMessageBox::Information, QCoreApplication::translate("PageView", "Object Properties"),
        (picture.m_clientItem ? picture.m_clientItem->Description()
                              : QCoreApplication::translate("PageView", "Empty picture")) +
            QCoreApplication::translate("PageView", "\nScale: 100 %"),
        QMessageBox::Ok, parent);
    RunModal(box);
}

}  // namespace

void ShowObjectProperties(PageObject& object, QWidget* parent) {
    if (const auto* picture = dynamic_cast<const PictureObject*>(&object)) {
        ShowPictureProperties(*picture, parent);
        return;
    }
    // The weight box opens at 1 whatever the weight is; only the fill is shown.
    ShapeProperties properties;
    // The sheet states the fill the other way round: a filled object opens with noFill false,
    // which is turned back into true when applied.
    properties.noFill = !object.m_filled;
    if (!ShowShapeProperties(parent, properties)) return;
    // Without an owner there is no drawing to push a command to, so the object is changed
    // directly.
    if (!object.m_owner) {
        object.ApplyOutlineAndFill(properties.weight, !properties.noFill);
        return;
    }
    Drawing& drawing = *object.m_owner;
    // This change sets no colour, so an invalid QColor takes that argument's place.
    drawing.Push(std::make_unique<ObjectLookCommand>(
        drawing, QCoreApplication::translate("PageView", "Shape Properties"),
        std::vector<PageObject*>{&object}, ObjectLookCommand::Change::OutlineAndFill, QColor(),
        properties.weight, !properties.noFill));
}

}  // namespace quillmark
