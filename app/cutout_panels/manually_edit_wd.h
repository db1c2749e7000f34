/*
 * Declares a panel that becomes usable in two stages: the constructor makes ui and the tool group,
 * and a deferred step makes the menu, the section and the tip. Callers that need those later parts
 * ask isSetUp() first, as the accessors return null until then. The two auto flags outlive a tool
 * change, so each kind of tool gets its own switch state back.
 */
#ifndef CUTOUT_PANELS_MANUALLY_EDIT_WD_H
#define CUTOUT_PANELS_MANUALLY_EDIT_WD_H

#include "cutout_panels/emtoolbtn.h"

#include <QWidget>

class BubbleTipsWidget;
class CollapsibleSection;
class QAbstractButton;
class QButtonGroup;

namespace Ui {
class Manually_edit_wd;
}

// The "Erase & Restore" section: erase or restore strokes, the tool
// (Brush, Box, Circle, Select), the brush size, auto recognition and
// undo/redo/reset. It reports choices; the working page does the work.
class Manually_edit_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Manually_edit_wd(QWidget* parent = nullptr);
    ~Manually_edit_wd() override;

    // Public, so outside code can reach the widgets directly. The panel owns it and deletes it in
    // the destructor.
    Ui::Manually_edit_wd* ui;

    bool isBrushAutoRecognition() const { return m_brushAuto; }
    bool isShapeAutoRecognition() const { return m_shapeAuto; }
    void resetTools(bool autoRecognition);
    void setMachineRunning(bool run);
    // Takes an EMTOOLBTN value as an int and emits no tool signal.
    void setToolType(int type);
    void updateLayout();
    void setAutoRecognition(bool enabled);
    void openArrowBtn();
    void closeArrowBtn();

    QWidget* toolMenu() const { return m_toolMenu; }
    QButtonGroup* toolMenuGroup() const { return m_toolMenuGroup; }
    BubbleTipsWidget* bubbleTip() const { return m_bubbleTip; }
    bool isSetUp() const { return m_section != nullptr; }

signals:
    // Sent only while the panel is open with a tool checked; bEarser is the state of the erase
    // button.
    void sToolBtnClicked(EMTOOLBTN type, bool bEarser);
    void sManSwitchBtnClicked(bool bchecked);
    void sArrowBtnOpen(bool bOpen);
    void sPlayBtnClicked(bool bchecked);
    void sManSwitchBtnDisClicked();

public slots:
    void onArrowBtnClicked();
    void onMenuBtnClicked();
    void onAdjustBtnClicked(int id);
    void onSwitchBtnClicked();
    void onPlayBtnClicked();
    void onSizeWdEdited(QString text);
    void onSizeWdEditFocusOut();

protected:
    void changeEvent(QEvent* event) override;

private:
    void deferredSetUp();
    void initTitleBar();
    void initToolButtons();
    void initToolMenu();
    void initButtonsAndHelp();
    void retranslateExtra();
    void chooseShape(int entry);
    EMTOOLBTN checkedTool() const;
    void applyRowVisibility(bool open, EMTOOLBTN tool);
    void clearToolChecks();

    QWidget* m_toolMenu = nullptr;
    QButtonGroup* m_toolMenuGroup = nullptr;
    // The same defaults that resetTools(true) restores.
    bool m_brushAuto = true;
    bool m_shapeAuto = false;
    BubbleTipsWidget* m_bubbleTip = nullptr;
    QButtonGroup* m_toolGroup = nullptr;
    CollapsibleSection* m_section = nullptr;
};

#endif // CUTOUT_PANELS_MANUALLY_EDIT_WD_H
