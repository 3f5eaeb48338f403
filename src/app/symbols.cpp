/*
 * Builds the table that ties the names of the art's symbols to the classes that give them
 * behaviour. gameSymbols() passes one SymbolClasses through the bind functions, one for each area
 * of the game, and returns it; Game keeps it and builds its stage with it. Where several symbols
 * share a class, the arguments after the name usually tell them apart. The names are plain
 * strings, so the compiler does not catch a misspelt one.
 */
#include "app/symbols.h"

#include "frontend/connect_screen.h"
#include "frontend/credits_screen.h"
#include "frontend/language_screen.h"
#include "frontend/mission_panels.h"
#include "frontend/options_screen.h"
#include "frontend/questions.h"
#include "frontend/small_clips.h"
#include "frontend/title_backdrop.h"
#include "frontend/title_screen.h"
#include "gameplay/effects/ambience.h"
#include "gameplay/effects/particles.h"
#include "gameplay/mission.h"
#include "gameplay/vehicles/car.h"
#include "gameplay/vehicles/helicopter.h"
#include "gameplay/view/breath_sound.h"
#include "hub/armory/armory.h"
#include "hub/armory/finish_upgrade_offer.h"
#include "hub/armory/rack.h"
#include "hub/armory/upgrade_toast.h"
#include "hub/map/friend_box.h"
#include "hub/map/world_map.h"
#include "hub/reveals.h"
#include "hub/rewards/achievement_list.h"
#include "hub/rewards/achievement_popup.h"
#include "hub/rewards/onlookers.h"
#include "hub/rewards/progress_bar.h"
#include "hub/rewards/results_screen.h"
#include "hub/rewards/statistics_screen.h"
#include "hub/rewards/teaser_screen.h"
#include "hub/rewards/unlock_screen.h"
#include "hub/rooms/back_room.h"
#include "hub/rooms/galley.h"
#include "hub/rooms/headquarters.h"
#include "hub/rooms/outside.h"
#include "hub/rooms/room_sway.h"
#include "hub/shop/shop.h"
#include "hub/shop/theatre.h"
#include "hub/social/friend_profile.h"
#include "hub/social/like_prompt.h"
#include "hub/social/more_games.h"
#include "hub/social/rating_prompt.h"
#include "hub/top_bar/counters.h"
#include "hub/wardrobe.h"
#include "missions/levels.h"
#include "platform/common/files.h"
#include "shell/aids/overlays.h"
#include "shell/aids/property_inspector.h"
#include "shell/pieces/boot_clip.h"
#include "shell/pieces/drift_particles.h"
#include "shell/pieces/figure.h"
#include "shell/pieces/loading.h"
#include "shell/pieces/save_warning.h"
#include "shell/screen_container.h"
#include "shell/subtitle_bar.h"
#include "story/conversation.h"
#include "story/cutscene.h"
#include "story/cutscene_player.h"
#include "story/double_image.h"
#include "story/final_shot.h"
#include "story/marker_sequencer.h"
#include "story/splinters.h"
#include "story/tutorials.h"

namespace torvane {
namespace {

// One ScreenContainer class serves the main menu, the hub and the mission, and the Place argument
// says which of the three a symbol holds. Labels, boot clips, drift layers and look pickers are
// told apart the same way, by a kind, a garment or a named variant.
void bindShell(SymbolClasses& classes) {
    classes.bind<ScreenContainer>("Menuu_6", Place::MainMenu);
    classes.bind<ScreenContainer>("SubMenuu_16", Place::Hub);
    classes.bind<ScreenContainer>("Panell_207", Place::Mission);

    classes.bind<Button>("ButtonMc_1_261");
    classes.bind<Button>("ButtonMc_2_1082");
    classes.bind<Label>("ButtonMc_3_22", Label::Kind::SizedByLength);
    classes.bind<Label>("ButtonMc_6_124", Label::Kind::Plain);

    classes.bind<BootClip>("VarnwickMc_2_4", BootClip::splash);
    classes.bind<BootClip>("Symbol101_1", BootClip::intro);
    classes.bind<TipPanel>("Symbol223_21");
    classes.bind<Backdrop>("Symbol381_13");
    classes.bind<Backdrop>("Symbol492_17");
    classes.bind<Transition>("submenuu_99");
    // This is a different symbol from the mainMenuAnim that bindFrontEnd ties to TitleBackdrop,
    // and Symbol176_1139 below differs from Symbol176copy_1323. The "copy" in a name counts, so
    // take care not to shorten it.
    classes.bind<DriftLayer>("mainMenuAnimcopy", risingEmbers);
    classes.bind<DriftLayer>("Symbol176_1139", blownGrit);
    classes.bind<DriftLayer>("Symbol176copy_1323", tumblingScraps);
    // The bare name belongs to the subtitle bar. bindStory binds names that start the same way: a
    // numbered series for the conversations, and dialBoxxDynamic for RoomSubtitles.
    classes.bind<SubtitleBar>("dialBoxx");

    classes.bind<PropertyInspector>("TestToolMc");
    classes.bind<FrameRateOverlay>("FpsMc");
    classes.bind<LogOverlay>("deleteTool_1");

    classes.bind<Figure>("Figure");
    classes.bind<LookPicker>("CharactersStuff1_398", Garment::Hat);
    classes.bind<LookPicker>("Mirel_10_350", Garment::Clothes);
    classes.bind<Mouth>("Mouth_Anim_361");
}

// Four rooms with a class each, then two pieces that are not rooms: RoomSway and RewardReveal. The
// submenuu numbers are shared with bindWorldMap, bindOffers, bindOutfitters and bindRewards, so
// look through those too before using a number for a new screen.
void bindBase(SymbolClasses& classes) {
    classes.bind<Outside>("submenuu_11");
    classes.bind<Headquarters>("submenuu_12");
    classes.bind<Galley>("submenuu_13");
    classes.bind<BackRoom>("submenuu_14");
    classes.bind<RoomSway>("Symbol16_1135");
    classes.bind<RewardReveal>("achivBoxxAnim_4_1444");
}

// Cash, stars, gold and hints have a counter class each, while SupplyCounter is told which supply
// it counts. A further supply could therefore be bound with another Supply value instead of a new
// class.
void bindTopBar(SymbolClasses& classes) {
    classes.bind<CashCounter>("Symbol51copy_1140");
    classes.bind<StarCounter>("Symbol51copy3_1144");
    classes.bind<GoldCounter>("Symbol51copy4_1146");
    classes.bind<HintCounter>("Symbol51copy7_172");
    classes.bind<SupplyCounter>("Symbol51copy9_189", Supply::Stamina);
}

// Besides the map screen itself, this binds the pieces that carry their own behaviour, such as
// pins, markers and the mission brief. Each is bound under its own symbol name, separately from
// the screen.
void bindWorldMap(SymbolClasses& classes) {
    classes.bind<WorldMap>("submenuu_31");
    classes.bind<PinLayer>("PinLayer");
    classes.bind<MapPin>("MapPin");
    classes.bind<Burst>("burstAnimMc_1_1450");
    classes.bind<FriendMarker>("facebookPicBox");
    classes.bind<MissionBrief>("MissionBrief");
    classes.bind<FriendBox>("Symbol49_1484");
    classes.bind<CatchUpOffer>("CatchUpOffer");
}

// Screens that offer the player something. They take no arguments, because no two symbols here
// share a class.
void bindOffers(SymbolClasses& classes) {
    classes.bind<Shop>("submenuu_24");
    classes.bind<Theatre>("submenuu_35");
    classes.bind<FriendProfile>("submenuu_20");
    classes.bind<RatingPrompt>("submenuu_28");
    classes.bind<MoreGames>("submenuu_36");
    classes.bind<LikePrompt>("submenuu_38");
}

// Seven menu screens, menuu_2 to menuu_8, and the backdrop. ConnectScreen, LanguageScreen and
// CreditsScreen are created through these names, so a screen that is renamed in the art has to be
// renamed here as well.
void bindFrontEnd(SymbolClasses& classes) {
    classes.bind<TitleBackdrop>("mainMenuAnim");
    classes.bind<TitleScreen>("menuu_2");
    classes.bind<OptionsScreen>("menuu_3");
    classes.bind<LanguageScreen>("menuu_4");
    classes.bind<ErasePrompt>("menuu_5");
    classes.bind<CreditsScreen>("menuu_6");
    classes.bind<ConnectScreen>("menuu_7");
    classes.bind<QuitPrompt>("menuu_8");
}

// FixedCaption is given the path of a text field and the text meant for it. That lets one class
// serve captions that differ only in wording, such as Required and Equipped here, and Headshot and
// FollowUs in bindSmallClips.
void bindOutfitters(SymbolClasses& classes) {
    classes.bind<Armory>("submenuu_21");
    classes.bind<Rack>("weaponRack");
    classes.bind<FixedCaption>("Symbol184_1290", "txxBoxx.txx_*", Text::Required);
    classes.bind<FixedCaption>("Symbol232_1276", "txxBoxx.txx_*", Text::Equipped);
    classes.bind<UpgradeToast>("gunUpgradedAnim");
    classes.bind<SaveWarning>("saveWarning");
    classes.bind<FinishUpgradeOffer>("submenuu_29");
    classes.bind<Wardrobe>("submenuu_22");
}

// Six screens under submenuu numbers, then Onlookers and ProgressBar, which are bound by plain
// names.
void bindRewards(SymbolClasses& classes) {
    classes.bind<UnlockScreen>("submenuu_23");
    classes.bind<ResultsScreen>("submenuu_26");
    classes.bind<AchievementPopup>("submenuu_30");
    classes.bind<StatisticsScreen>("submenuu_32");
    classes.bind<AchievementList>("submenuu_33");
    classes.bind<TeaserScreen>("submenuu_37");
    classes.bind<Onlookers>("Onlookers");
    classes.bind<ProgressBar>("ProgressBar");
}

// Clips with little behaviour of their own. The first two lists share the class CuedClip and
// differ only in the Then value, so moving a symbol from one list to the other changes what it
// does after its cue.
void bindSmallClips(SymbolClasses& classes) {
    for (const char* symbol : {"Symbol119_1142", "Symbol30_1488", "Symbol340_327"}) {
        classes.bind<CuedClip>(symbol, CuedClip::Then::PlaysOnce);
    }
    for (const char* symbol : {"Symbol163_11", "Symbol57copy_74", "Symbol682_1410"}) {
        classes.bind<CuedClip>(symbol, CuedClip::Then::Stays);
    }
    for (const char* symbol : {"Symbol192_381", "Symbol221_257", "Symbol193_1335"})
        classes.bind<PlayOnce>(symbol);
    classes.bind<WaitBox>("Symbol668_1093");
    classes.bind<RandomDelay>("Symbol117_1174");
    classes.bind<HiddenClip>("Symbol133_665");
    // The field's path ends in _2 here, unlike in the other captions, so it cannot be copied from
    // one of them.
    classes.bind<FixedCaption>("Symbol54_143", "txxBoxx.txx_*_2", Text::Headshot);
    classes.bind<FixedCaption>("Symbol798_1339", "txxBoxx.txx_*", Text::FollowUs);
    classes.bind<LanguagePicture>("Symbol787_1333");
    classes.bind<StepStrip>("Symbol60_201");
    classes.bind<StarWave>("starsRateAni1copy_1430");
    classes.bind<NewsButton>("newsHolderMc_36_1543");
}

// The name comes without its extension: "cutscene_12" gives data/story/cutscene_12.cues in the
// asset folder. The brackets are needed, since / binds tighter than + and a path cannot be added
// to a string.
std::filesystem::path cueFile(const std::string& name) {
    return assetFolder() / "data/story" / (name + ".cues");
}

// Ties each cutscene and conversation to its cue file. A cutscene's symbol and file share one
// name; a conversation's differ in their stem, dialBoxx for the symbol and conversation for the
// file, and share only the number. Raising either count therefore calls for a symbol and a cue
// file for the new number.
void bindStory(SymbolClasses& classes) {
    classes.bind<CutscenePlayer>("Symbol237_259");
    for (int number = 1; number <= CutscenePlayer::cutsceneCount; ++number) {
        const std::string name = numbered("cutscene", number);
        classes.bind<Cutscene>(name, cueFile(name));
    }
    // Bound apart from the loop because it has a class of its own, though it takes a cue file just
    // as the others do.
    classes.bind<FinalShot>("cutscene_12", cueFile("cutscene_12"));
    for (int number = 1; number <= Conversation::count; ++number) {
        classes.bind<Conversation>(numbered("dialBoxx", number), cueFile(numbered("conversation", number)),
                                   Conversation::endingOf(number));
    }
    classes.bind<RoomSubtitles>("dialBoxxDynamic");
    classes.bind<Splinters>("WoodParticules_1_440");
    classes.bind<MarkerSequencer>("Symbol556_526");
    classes.bind<DoubleImage>("Symbol617_628");
}

// Symbols may share a class without any argument, as the three cars and the two wind flags do; the
// bindings then differ in nothing but the symbol.
void bindGameplay(SymbolClasses& classes) {
    classes.bind<Mission>("Mission");
    classes.bind<Person>("Enemy_815");
    classes.bind<InfoMarker>("InfoMarker");
    classes.bind<Bullet>("BulletMc_1_27");
    classes.bind<EnemyShot>("enBullet");
    classes.bind<Tracer>("BramBullet");
    classes.bind<DebrisPiece>("Debris");
    classes.bind<Fire>("Fire");
    classes.bind<WindFlag>("WindSock");
    classes.bind<WindFlag>("Pennant");
    classes.bind<Ripple>("Ripple");
    classes.bind<Car>("Car_1");
    classes.bind<Car>("Car_2");
    classes.bind<Car>("Car_3");
    classes.bind<Helicopter>("Helico");
    // Each breath clip gets a pair of sounds. The pairs run against the order of the symbols:
    // copy4 takes cues 3 and 4, copy6 takes 1 and 2.
    classes.bind<BreathSound>("Symbol182copy4_89", Sfx::ShotCue3, Sfx::ShotCue4);
    classes.bind<BreathSound>("Symbol182copy6_90", Sfx::ShotCue1, Sfx::ShotCue2);
}

// The panels shown over a mission. Their numbers are not consecutive, so they cannot be bound in a
// counted loop like the cutscenes.
void bindMissionPanels(SymbolClasses& classes) {
    classes.bind<BarPanel>("panell_1");
    classes.bind<PausePanel>("panell_2");
    classes.bind<HintOfferPanel>("panell_6");
    classes.bind<FailurePanel>("panell_7");
}

// The first four tutorials have a class each. The gauge and notice tutorials share theirs and are
// told by a Lesson which one they teach; a notice also gets its three texts here. The numbering
// skips tuto_7.
void bindTutorials(SymbolClasses& classes) {
    classes.bind<AimTutorial>("tuto_1");
    classes.bind<FireTutorial>("tuto_2");
    classes.bind<ZoomTutorial>("tuto_3");
    classes.bind<SlowMotionTutorial>("tuto_4");
    classes.bind<GaugeTutorial>("tuto_5", Lesson::Wind);
    classes.bind<GaugeTutorial>("tuto_6", Lesson::Distance);
    classes.bind<NoticeTutorial>("tuto_8", Lesson::Assault, Text::Assault, Text::AssaultTitle,
                                 Text::TapEnemyToFire);
    classes.bind<NoticeTutorial>("tuto_9", Lesson::AutomaticFire, Text::AutomaticTitle, Text::AutomaticText,
                                 Text::HoldFinger);
}

}  // namespace

// A new group of bindings has to be called from here, or its symbols stay without behaviour. The
// table is returned by value, so every call builds a separate one.
SymbolClasses gameSymbols() {
    SymbolClasses classes;
    bindShell(classes);
    bindFrontEnd(classes);
    bindOffers(classes);
    bindSmallClips(classes);
    bindBase(classes);
    bindOutfitters(classes);
    bindRewards(classes);
    bindTopBar(classes);
    bindWorldMap(classes);
    bindStory(classes);
    bindGameplay(classes);
    bindMissionPanels(classes);
    bindTutorials(classes);
    bindLevels(classes);
    return classes;
}

}  // namespace torvane
