// The start-up objects and the app frame: the title (start-up sequence), the chamber container,
// the selection root and canvas, the main canvas with its screen-ratio recorder, the pause button
// and pause menu, the main menu with the update notice, the notice buttons and the
// post-processing switch.
//
// Objects others may use by name:
//   "Title"               TitleScript; destroys itself 5 s after launch
//   "ChamberContainer"    parent of the background chambers (inactive at launch)
//   "SelectionRoot"       root of the selection screens (inactive at launch)
//   "SelectionCanvas"     canvas of the selection screens (inactive at launch)
//   "MainCanvas"          the main canvas (inactive at launch); the battle screen lives on it
//   "AppFrame"            PauseScript (pause, menu return, quit, back key), EventMainScript
//   "PauseButton", "PauseCanvas" over every screen: "PauseMenu" (a shade over the whole screen
//                         that covers it) with "ResumeButton", "MenuButton", "SaveReplayButton",
//                         "QuitButton" and "PauseMenuPauseButton" (over the pause button: resumes)
//   "MainMenu"            main menu panel: "UpdateNotice" (DATE), "UpdateButton" (its button is
//                         bound by the selection hub), "NoticeButton" -> "NoticePanel" (covers the
//                         screen; closed by a tap anywhere, "NoticeCloseButton" or the back key),
//                         "WhatsNewPanel" (covers the screen) with "CloseWhatsNewButton",
//                         "PostProcessingSwitch" with "PostProcessingOffButton" and
//                         "PostProcessingOnButton"
// Objects of other parts looked up by name (an inactive stand-in is made while they are missing):
//   "SelectionCam", "ViewerCam", "Cameras", "BonusPick1", "BonusPick2", "YouWinText", "YouLoseText"
#include "app/CanvasScalerScript.h"
#include "app/CloseWhatsNewButton.h"
#include "app/DATE.h"
#include "app/EventMainScript.h"
#include "app/PauseScript.h"
#include "app/TitleScript.h"
#include "app/TurnOffPostProcessing.h"
#include "app/UpdateButtonScript.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Operations.h"

namespace content {
namespace {

constexpr fc::Vec4 kPanelColour{0.05f, 0.06f, 0.12f, 0.85f};
constexpr fc::Vec4 kShadeColour{0.02f, 0.03f, 0.07f, 0.7f};
constexpr fc::Vec4 kButtonColour{0.25f, 0.45f, 0.85f, 1};
constexpr fc::Vec4 kQuitColour{0.75f, 0.2f, 0.2f, 1};
constexpr fc::Vec4 kNoticeColour{0.95f, 0.75f, 0.2f, 1};
constexpr int kPauseCanvasOrder = 40;   // over the intro's cover (30), under the gallery (60)
// bottom left, clear above the advert banner along the bottom edge (80 px)
constexpr fc::Vec2 kEffectsSwitch{90, 125};
// the update notice's close button, in its top right corner
constexpr fc::Vec2 kNoticeCloseCentre{900, 500};
constexpr fc::Vec2 kNoticeCloseSize{56, 56};

class StartupPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        using namespace ui;
        fc::GameObject& title = panel(b, "Title", nullptr);
        title_ = &title.addComponent<TitleScript>();
        panel(b, "ChamberContainer", nullptr, false);
        panel(b, "SelectionRoot", nullptr, false);
        canvas(b, "SelectionCanvas", 0, false);

        fc::GameObject& main = canvas(b, "MainCanvas", 10, false);
        main.addComponent<fc::CanvasScaler>();
        main.addComponent<CanvasScalerScript>();

        fc::GameObject& frame = panel(b, "AppFrame", nullptr);
        pause_ = &frame.addComponent<PauseScript>();
        frame.addComponent<EventMainScript>();

        // pause: a small button top centre between the health bars, over the countdown; the menu
        // in the middle of the screen
        pauseButton_ = &button(b, "PauseButton", &main, kPauseButtonCentre, kPauseButtonSize, kButtonColour);
        pauseButton_->gameObject().getComponent<fc::Image>()->picture = "pause";   // its two bars
        // The pause menu on a canvas of its own over every screen of the game (the hub's, the
        // missions', the battle's), so nothing is drawn over it; under the main canvas, so it is
        // up exactly while the game's screens are. It shades the whole screen and covers it: the
        // paused game takes no tap beside the menu (no attack, no mashing while the clock stands
        // still, no button of the selection screens' top row). The pause button's place stays
        // live: the menu has a button of its own there, drawn over the shade, that resumes as the
        // pause button does. Its buttons stand clear of the tutorial in the bottom left.
        fc::GameObject& pauseCanvas = canvas(b, "PauseCanvas", kPauseCanvasOrder, true);
        pauseCanvas.setParent(&main);
        fc::GameObject& pauseMenu =
            coveringPanel(b, "PauseMenu", &pauseCanvas, kScreenCentre, kFullScreen, kShadeColour, false).gameObject();
        unpause_ = &button(b, "PauseMenuPauseButton", &pauseMenu, kPauseButtonCentre, kPauseButtonSize, kButtonColour);
        unpause_->gameObject().getComponent<fc::Image>()->picture = "pause";
        banner(b, "PauseTitle", &pauseMenu, {640, 580}, {400, 60}, "PAUSED", 44, {1, 1, 1, 1});
        // a thumb's height apart on the smallest phone (44 page pixels at half the reference scale)
        resume_ = &button(b, "ResumeButton", &pauseMenu, {640, 490}, {320, 80}, kButtonColour);
        label(b, "ResumeLabel", &resume_->gameObject(), {640, 490}, {300, 64}, "Resume", 30);
        menu_ = &button(b, "MenuButton", &pauseMenu, {640, 402}, {320, 80}, kButtonColour);
        label(b, "MenuLabel", &menu_->gameObject(), {640, 402}, {300, 64}, "Main menu", 30);
        saveReplay_ = &button(b, "SaveReplayButton", &pauseMenu, {640, 314}, {320, 80}, kButtonColour);
        label(b, "SaveReplayLabel", &saveReplay_->gameObject(), {640, 314}, {300, 64}, "Save replay", 30);
        quit_ = &button(b, "QuitButton", &pauseMenu, {640, 226}, {320, 80}, kQuitColour);
        label(b, "QuitLabel", &quit_->gameObject(), {640, 226}, {300, 64}, "Quit", 30);

        // main menu: notices along the top edge, the post-processing switch bottom left
        fc::GameObject& mainMenu = panel(b, "MainMenu", &main);
        fc::GameObject& notice = label(b, "UpdateNotice", &mainMenu, {640, 690}, {500, 30}, "", 20).gameObject();
        date_ = &notice.addComponent<DATE>();
        button(b, "UpdateButton", &mainMenu, {1080, 670}, {180, 60}, kNoticeColour, false);
        label(b, "UpdateLabel", b.world.find("UpdateButton"), {1080, 670}, {170, 50}, "Update", 24);
        fc::Button& noticeButton = button(b, "NoticeButton", &mainMenu, {60, 670}, {70, 70}, kNoticeColour);
        notice_ = &noticeButton.gameObject().addComponent<UpdateButtonScript>();
        noticeButton.gameObject().getComponent<fc::Image>()->picture = "notice";   // a round "!"
        // The notice the "!" opens covers the screen until it is closed: by its close button, a tap
        // on it or anywhere else (the "!" again too), or the back key.
        fc::GameObject& noticePanel =
            frontPanel(b, "NoticePanel", &mainMenu, {640, 360}, {600, 360}, kPanelColour, false).gameObject();
        auto& noticeTap = noticePanel.addComponent<fc::TapTarget>();
        noticeTap.size = {600, 360};
        noticeTap.coversScreen = true;
        label(b, "NoticeText", &noticePanel, {640, 380}, {560, 200}, "A new version is on its way.", 26);
        fc::Button& noticeClose =
            button(b, "NoticeCloseButton", &noticePanel, kNoticeCloseCentre, kNoticeCloseSize, kQuitColour);
        label(b, "NoticeCloseLabel", &noticeClose.gameObject(), kNoticeCloseCentre, kNoticeCloseSize, "✕", 30);
        noticeTap.backButton = &noticeClose;
        auto& closeNotice = noticePanel.addComponent<CloseWhatsNewButton>();
        closeNotice.NewNotif = &noticePanel;
        noticeTap.onPress.push_back(fc::bindCall(closeNotice, &CloseWhatsNewButton::closeThisMap));
        noticeClose.onClick.push_back(fc::bindCall(closeNotice, &CloseWhatsNewButton::closeThisMap));
        fc::GameObject& whatsNew =
            coveringPanel(b, "WhatsNewPanel", &mainMenu, {640, 360}, {640, 400}, kPanelColour).gameObject();
        label(b, "WhatsNewText", &whatsNew, {640, 400}, {600, 240}, "New fighters and fusions!", 28);
        // the OK stands clear above the hero screen's STOP below the notice
        fc::Button& closeNew = button(b, "CloseWhatsNewButton", &whatsNew, {640, 240}, {220, 60}, kButtonColour);
        label(b, "CloseWhatsNewLabel", &closeNew.gameObject(), {640, 240}, {200, 50}, "OK", 26);
        closeNew_ = &closeNew.gameObject().addComponent<CloseWhatsNewButton>();
        closeNew_->NewNotif = &whatsNew;
        whatsNew.getComponent<fc::Widget>()->backButton = &closeNew;
        fc::GameObject& ppSwitch = panel(b, "PostProcessingSwitch", &mainMenu);
        postProcessing_ = &ppSwitch.addComponent<TurnOffPostProcessing>();
        ppOff_ = &button(b, "PostProcessingOffButton", &ppSwitch, kEffectsSwitch, {150, 56}, kButtonColour);
        label(b, "PostProcessingOffLabel", &ppOff_->gameObject(), kEffectsSwitch, {140, 50}, "Effects off", 20);
        ppOn_ = &button(b, "PostProcessingOnButton", &ppSwitch, kEffectsSwitch, {150, 56}, kButtonColour, false);
        label(b, "PostProcessingOnLabel", &ppOn_->gameObject(), kEffectsSwitch, {140, 50}, "Effects on", 20);
    }

    void wire(SceneBuild& b) override {
        using ui::linkOrStandIn;
        fc::GameObject* root = b.tryGet("AppFrame");
        title_->selectionObject = &b.get("SelectionRoot");
        title_->selectionCanvas = &b.get("SelectionCanvas");
        title_->mainCanvas = &b.get("MainCanvas");
        title_->chamberContainer = &b.get("ChamberContainer");
        title_->selectionCam = &linkOrStandIn(b, "SelectionCam", root);

        pause_->pauseMenu = &b.get("PauseMenu");
        pause_->mainMenu = &b.get("MainMenu");
        pause_->bonusPick1 = &linkOrStandIn(b, "BonusPick1", root);
        pause_->bonusPick2 = &linkOrStandIn(b, "BonusPick2", root);
        pause_->youWinText = &linkOrStandIn(b, "YouWinText", root);
        pause_->youLoseText = &linkOrStandIn(b, "YouLoseText", root);
        pause_->ViewerCam = &linkOrStandIn(b, "ViewerCam", root);
        pauseButton_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::pauseGame));
        resume_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::pauseGame));
        unpause_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::pauseGame));
        menu_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::exitToMenu));
        quit_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::exitApplication));
        saveReplay_->onClick.push_back(fc::bindCall(*pause_, &PauseScript::saveReplay));

        date_->textToChange = &b.get("UpdateNotice");
        date_->updateButton = &b.get("UpdateButton");
        notice_->notification1 = &b.get("NoticePanel");
        notice_->gameObject().getComponent<fc::Button>()->onClick.push_back(
            fc::bindCall(*notice_, &UpdateButtonScript::closeButton));
        closeNew_->gameObject().getComponent<fc::Button>()->onClick.push_back(
            fc::bindCall(*closeNew_, &CloseWhatsNewButton::closeThisMap));

        postProcessing_->cameraFolder = &linkOrStandIn(b, "Cameras", root);
        postProcessing_->turnOffButton = &ppOff_->gameObject();
        postProcessing_->turnOnButton = &ppOn_->gameObject();
        ppOff_->onClick.push_back(fc::bindCall(*postProcessing_, &TurnOffPostProcessing::TurnOffPostProcessingLayer));
        ppOn_->onClick.push_back(fc::bindCall(*postProcessing_, &TurnOffPostProcessing::TurnOnPostProcessingLayer));
    }

private:
    TitleScript* title_ = nullptr;
    PauseScript* pause_ = nullptr;
    DATE* date_ = nullptr;
    UpdateButtonScript* notice_ = nullptr;
    CloseWhatsNewButton* closeNew_ = nullptr;
    TurnOffPostProcessing* postProcessing_ = nullptr;
    fc::Button *pauseButton_ = nullptr, *unpause_ = nullptr, *resume_ = nullptr, *menu_ = nullptr, *quit_ = nullptr,
               *saveReplay_ = nullptr;
    fc::Button *ppOff_ = nullptr, *ppOn_ = nullptr;
};

}   // namespace

std::unique_ptr<ScenePart> startupPart() { return std::make_unique<StartupPart>(); }

}   // namespace content
