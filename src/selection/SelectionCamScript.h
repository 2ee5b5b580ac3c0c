// The selection hub: the small stage on which the main hero's and the partner's dummies slide out
// of the middle to their places, the fusion decision once the partner has arrived (offer, forced
// fusion, merge slide, unlock), the gallery entry and exit, the fusion map, the update notices, the
// store-page button and the touch counter that asks for an interstitial every sixth counted press.
// The screens and spawners talk to it through its class-wide flags; it acts on them in its
// after-frame update, so whatever was asked during a frame is done in that frame.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "signals/SelectionCamScriptFields.h"

class SelectionCamScript : public fc::Component, public SelectionCamScriptFields {
public:
    // the stage (scene objects)
    fc::Ref<fc::GameObject> Container1;      // carries the main dummy spawner; slides middle -> Destination1
    fc::Ref<fc::GameObject> Container2;      // carries the partner dummy spawner; slides middle -> Destination2
    fc::Ref<fc::GameObject> MiddleSection;   // where both containers start (position and local rotation)
    fc::Ref<fc::GameObject> Destination1;    // the main hero's place
    fc::Ref<fc::GameObject> Destination2;    // the partner's place (Destination1 lies between it and the middle)
    fc::Ref<fc::GameObject> Background;      // the backdrop, up while the hub is
    fc::Ref<fc::GameObject> mainCam;         // a camera object kept inactive while the hub runs
    fc::Ref<fc::Camera> ThisCam;             // the hub's camera; off while the gallery is open
    fc::MaterialRef newMat;                  // the glow the dummies take during a fusion
    float speed = 2;                         // slide factor: a container covers speed x dt of what is left, per frame
    // the screens (scene objects)
    fc::Ref<fc::GameObject> PartnerSelectionButton;   // opens the partner screen; shown when the main hero arrives
    fc::Ref<fc::GameObject> enemySelectionButton;     // opens the mission screen
    fc::Ref<fc::GameObject> StatBox1, StatBox2;       // the main hero's and the partner's stat boxes
    fc::Ref<fc::GameObject> ScreentTextImageA, ScreentTextImageB;   // shown on entry and on a new pick
    fc::Ref<fc::GameObject> fusionPage;                             // carries FusionImage
    fc::Ref<fc::GameObject> ShowingMap;                             // map picture shown on entry
    fc::Ref<fc::GameObject> mapButtonShow;                          // opens the fusion map panel
    fc::Ref<fc::GameObject> MapPanel;                               // the fusion map panel
    fc::Ref<fc::GameObject> UpdateContainer;                        // the update notice area
    fc::Ref<fc::GameObject> newUpdateImageContainer;                // the update news
    fc::Ref<fc::GameObject> updateButtonShow;          // the store-page button; hidden while the gallery is open
    fc::Ref<fc::GameObject> GalleryNotif;              // "new character unlocked"
    fc::Ref<fc::GameObject> ViewerCam;                 // the gallery's camera object
    fc::Ref<fc::GameObject> StopButton, StopButton2;   // hidden while the gallery is open
    fc::Ref<fc::GameObject> CardView1, CardView2, CardView3;
    fc::Ref<fc::GameObject> MainObject;     // the hub's canvas object
    fc::Ref<fc::GameObject> Canvas2;        // a second canvas, hidden while the gallery is open
    fc::Ref<fc::GameObject> ViewerButton;   // opens the gallery
    std::string storePageAddress;           // the maker's store page (http or https; deployment setting)

    // fused characters: one template and one picture per fused pick 10..34
    fc::TemplateRef FireJackChar = nullptr, DogBotPlusChar = nullptr, GundartPlusChar = nullptr;
    fc::TemplateRef parkerPlusChar = nullptr, IronJetPlusChar = nullptr, hellManPlusChar = nullptr;
    fc::TemplateRef silverThanksPlusChar = nullptr, BlackFireJackChar = nullptr, BlackDogBotPlusChar = nullptr;
    fc::TemplateRef BlackGundartPlusChar = nullptr, BlackparkerPlusChar = nullptr, BlackIronJetPlusChar = nullptr;
    fc::TemplateRef BlackhellManPlusChar = nullptr, GoldsilverThanksPlusChar = nullptr, PrimeDogBotChar = nullptr;
    fc::TemplateRef CrimsonGundartChar = nullptr, BigJackChar = nullptr, HellMachineChar = nullptr;
    fc::TemplateRef ZedUltraChar = nullptr, UltimateParkerChar = nullptr, BeliantChar = nullptr;
    fc::TemplateRef CaptainStarChar = nullptr, InsectBotChar = nullptr, OrbWarriorChar = nullptr;
    fc::TemplateRef UltraNinjaChar = nullptr;
    std::string FireJackImage, DogBotImage, GundartImage, parkerImage, IronJetImage, hellManImage;
    std::string silverThanksImage, BlackFireJackImage, BlackDogBotImage, BlackGundartImage, BlackparkerImage;
    std::string BlackIronJetImage, BlackhellManImage, GoldsilverThanksImage, PrimeDogBotImage;
    std::string CrimsonGundartImage, BigJackImage, HellMachineImage, ZedUltraImage, UltimateParkerImage;
    std::string BeliantImage, CaptainStarImage, InsectBotImage, OrbWarriorImage, UltraNinjaImage;

    static constexpr float kDecisionDelay = 0.4f;       // s between the partner's arrival and the decision
    static constexpr float kFusionGlowStart = 0.2f;     // glow brightness when a fusion starts; back to 1 at 1/s
    static constexpr int kTouchesPerInterstitial = 6;   // counted presses between interstitials
    static constexpr const char* kGlowProperty = "Vector1_286F94CE";   // the glow material's brightness

    // lifecycle
    void becameActive() override;
    void afterFrameUpdate() override;
    void becameInactive() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void ActivateFusion();
    void SkipFusion();
    void ViewMapButton();
    void closeMapButton();
    void updateButton();
    void WhatNewUpdateButton();
    void GalleryButton();

    // The template and picture this hub holds for fused pick 10..34 (none for any other pick).
    [[nodiscard]] fc::TemplateRef fusedTemplateOf(int pick) const;
    [[nodiscard]] const std::string& fusedPictureOf(int pick) const;

    // what tests and the window read
    [[nodiscard]] float glowBrightness() const { return matBrightness; }
    [[nodiscard]] bool isPartnerPlaced() const { return partnerCharPlaced; }
    [[nodiscard]] bool isDeciding() const { return fusionCalculation; }
    [[nodiscard]] bool isMerging() const { return mergeChar; }
    [[nodiscard]] bool hasFusionOnOffer() const { return canFuse; }

private:
    // after-frame steps
    void closeGalleryWhenAsked();
    void showMissionButtonWhenAsked();
    void raiseGlow();
    void keepCamerasRight();
    void slideMainHero();
    void slidePartner();
    void slideMerge();
    void takeFusionRequest();
    void resetPartnerWhenAsked();
    void restartPickWhenAsked();
    void decideFusion();
    void askInterstitialAfterSixPresses();

    void enterStage();
    void clearStage();
    void resetPartner();
    void putAtMiddle(fc::GameObject& container);
    void showFusionPage(bool shown);
    void runFusionCalculation();
    void offerFusion(int fusedPick);
    void slideToward(fc::GameObject& container, const fc::GameObject& destination, float factor);
    fc::Sequence entrySounds();
    fc::Sequence unlockFusedChar();
    fc::Sequence galleryOpening();
    fc::Sequence galleryClosing();

    fc::Ref<fc::Canvas> mainCanvas;            // the canvas of MainObject
    fc::Ref<fc::GameObject> destination1Pos;   // Destination1, whose transform the main hero slides to
    fc::Ref<fc::GameObject> destination2Pos;   // Destination2
    float matBrightness = 1;                   // glow brightness; 1 outside a fusion
    bool partnerCharPlaced = false;            // Container2 has arrived
    bool fusionCalculation = false;            // waiting for the decision
    float calculationTimer = 0;                // s left before the decision
    bool canFuse = false;                      // the last calculation found a recipe
    bool mergeChar = false;                    // Container2 slides onto the main hero
    bool notRatatedEnough = false;             // set when the main hero arrives, cleared the next frame
};
