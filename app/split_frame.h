// A document frame: a maximised window inside the main frame whose client
// area is a splitter holding the document's chart view.
#pragma once

#include <QMdiSubWindow>
#include <memory>

namespace quillmark {

class CDrawDoc;
class CDrawView;
struct CPatternStores;

class CSplitFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CSplitFrame(std::shared_ptr<CDrawDoc> document, CPatternStores& stores,
                QWidget* parent = nullptr);

    CDrawView* ActiveView() const;
    const std::shared_ptr<CDrawDoc>& Document() const { return m_document; }

private:
    std::shared_ptr<CDrawDoc> m_document;  // shared by the frames of one document
};

}  // namespace quillmark
