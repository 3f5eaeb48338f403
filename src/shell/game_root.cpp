/*
 * Builds the permanent children of the stage, hands each input event to the part that deals with
 * it, and answers for texts, sounds and achievements. The sound controller is created once in
 * onCreated(), and the sound calls here go through it. Stars are totalled into a stored number
 * that the achievement check then reads. At the end, the state is laid out as named fields, some
 * of them read-only.
 */
#include "shell/game_root.h"

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "shell/aids/overlays.h"
#include "shell/aids/property_inspector.h"
#include "shell/progression.h"
#include "shell/screen.h"
#include "shell/sound/sound_controller.h"
#include "shell/text/unicode.h"
#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {

// Members are initialised in the order of their declaration, so user_ has been loaded by the time
// flushed_ copies it, and the two start out equal.
GameRoot::GameRoot(Platform& platform, const TextTable& texts)
    : rd(platform.device().pixelSize()),
      platform_(platform),
      texts_(texts),
      user_(StoredRecord::load(platform.storage(), &platform.log())),
      flushed_(user_) {}

void GameRoot::onCreated() {
    device().enterImmersiveMode();
    platform_.notifications().cancelAll();
    // The stored switches are copied before the sound controller is added, so it never meets the
    // defaults.
    noMuz = user_.noMuz;
    noSfx = user_.noSfx;

    // Null until here, and sfxGo(), ambiantSfx() and dialGo() use it without a check, so none of
    // them may run earlier.
    muzsfx_ = &add(std::make_shared<SoundController>(), "muzsfx");
    muzsfx_->setDepth(0);
    // Added whatever the setting, because handle() looks this child up by name for each typed key.
    // Only turning it on depends on testing().
    auto& inspector = add<PropertyInspector>("TestToolMc", "TestToolMc");
    inspector.setDepth(0);
    if (testing()) {
        inspector.turnOn();
        add("FpsMc", "FpsMc");
    }

    Clip& cover = add("coverCompatibility", "coverCompatibility");
    cover.setPosition({rd.visible.left, rd.visible.top});
    cover.setWidth(rd.realW);
    cover.setHeight(rd.realH);
    cover.setPassThrough(true);

    listen(PointerAction::Down, [this](const PointerEvent&) {
        pressed = true;
        device().enterImmersiveMode();
    });
    listen(PointerAction::Up, [this](const PointerEvent&) { pressed = false; });
    play();
}

void GameRoot::handle(const InputEvent& event) {
    // An event holds one alternative at a time, so at most one of these branches runs.
    if (const auto* touch = std::get_if<TouchEvent>(&event)) mTouch.take(*touch);
    if (const auto* key = std::get_if<DeviceKey>(&event)) backTakeOver(*key);
    if (const auto* typed = std::get_if<TypedKey>(&event))
        child<PropertyInspector>("TestToolMc").onKey(typed->key);
    if (const auto* appEvent = std::get_if<AppEvent>(&event)) onAppEvent(*appEvent);
}

void GameRoot::onAppEvent(AppEvent event) {
    muzsfx_->setForeground(event == AppEvent::Foreground);
    timers.onAppSwitched();
    if (event == AppEvent::Foreground) return device().keepAwake();

    if (Screen* open = readyScreen()) {
        if (event == AppEvent::Exit) open->onAbandon();
        if (event == AppEvent::Background) open->onBackground();
        if (shows(Place::Mission, MenuScreen::Bar)) open->button("mc_0").press();
    }
    // Last, so that whatever the open screen changed in the live record while it was told of the
    // exit or the background is there to be stored. A return to the foreground leaves above and
    // flushes nothing.
    flush();
}

bool GameRoot::onCue(const Cue& cue, Clip&) {
    if (cue.verb != "sound") return false;
    // The first argument is the effect and the second the number of variants, 1 if it is left out:
    // arguments 7 and 3 call sfxGo(Sfx{7}, 3).
    sfxGo(Sfx{roundHalfUp(cue.number(0))}, cue.arguments.size() > 1 ? roundHalfUp(cue.number(1)) : 1);
    return true;
}

bool GameRoot::testing() const {
    return platform_.settings().developerAids;
}

void GameRoot::trackGA(std::string_view event) {
    platform_.analytics().trackPage("[Android] > " + std::string(event));
}

std::string GameRoot::tx(Text text, LetterCase letterCase) const {
    return tx(Section::General, static_cast<int>(text), letterCase);
}

std::string GameRoot::tx(Section section, int number, LetterCase letterCase) const {
    if (const auto text = texts_.find(section, number, langue)) {
        return letterCase == LetterCase::Upper ? toUpper(*text) : std::string(*text);
    }
    // A missing text is logged and shows as its place in the table instead of stopping the game:
    // section 2, number 14 gives "[?2:14]".
    const std::string which = std::to_string(static_cast<int>(section)) + ':' + std::to_string(number);
    log().error("the text table has no text " + which);
    return "[?" + which + ']';
}

void GameRoot::sfxGo(Sfx effect, int variants) {
    muzsfx_->playEffect(effect, variants);
}

void GameRoot::ambiantSfx(Ambience ambience) {
    muzsfx_->setAmbience(ambience);
}

void GameRoot::dialGo(int line, Subtitle subtitle) {
    muzsfx_->playLine(line);
    // The line is played either way; with Subtitle::Keep, dialOn stays as it was.
    if (subtitle == Subtitle::Show) dialOn = line;
}

void GameRoot::starsGo() {
    // The total does not follow the record by itself. After stars change, this must run before
    // achivsCheck(), which judges by the stored number.
    stars = starTotal(userVars);
}

void GameRoot::achivsCheck() {
    if (gotoPlace != Place::Hub) return;
    // 0 stands for no achievement. One that is already waiting is kept, and a newly due one is
    // looked for only when there is none.
    if (fromAchiv == 0) fromAchiv = dueAchievement(userVars, stars).value_or(0);
    if (fromAchiv != 0) changeMenu(MenuScreen::AchievementEarned);
}

void GameRoot::expose(Fields& fields) {
    Clip::expose(fields);
    exposeConstants(fields);

    fields.add("gotoPlace", gotoPlace);
    fields.add("pausedd", pausedd);
    fields.add("loadingGameplay_timer", loadingGameplay_timer_);
    fields.add("menuOn", menuOn);
    fields.add("pressed", pressed);
    fields.add({"langue", [this] { return static_cast<double>(langue); },
                [this](const FieldValue& value) {
                    // Text, or a number outside 1 to languageCount, is refused and leaves the
                    // language alone. A fraction is cut off, so 1.5 sets language 1.
                    const double* number = std::get_if<double>(&value);
                    const bool known = number && *number >= 1 && *number <= languageCount;
                    if (known) langue = static_cast<Language>(*number);
                    return known;
                }});
    fields.add("music", music);
    fields.add("noMuz", noMuz);
    fields.add("noSfx", noSfx);
    fields.add("st_volum", st_volum);
    fields.add("st_volumMuz", st_volumMuz);
    fields.add("st_volumSfx", st_volumSfx);
    fields.add("st_qual", st_qual);
    fields.add("quality", quality);
    fields.add({"tracePt", [this] { return std::string(trace.tracePt()); }});

    exposeRunState(fields);
    rd.expose(fields);
    mTouch.expose(fields);
    mission.expose(fields);
    timers.expose(fields);
    adverts.expose(fields);
    userVars.expose(fields, "userVars.");
    // At the main menu the live record above is a fresh one, and this second prefix reaches the
    // game that has been put away.
    if (hasStoredGame()) playedRecord().expose(fields, "user.userVars.");
    exposeTables(fields);
}

/// What the build and the device are: values that the inspector and the driver may read but not change.
void GameRoot::exposeConstants(Fields& fields) {
    const auto constant = [&](std::string name, FieldValue value) {
        // The value is copied when the fields are laid out and has no setter. One that depends on
        // the language, such as txType, therefore stays as it was until expose() runs again.
        fields.add({std::move(name), [value] { return value; }});
    };
    constant("version", std::string(version));
    // These switches count from 1: 2 is on and 1 is off.
    constant("testing", testing() ? 2.0 : 1.0);
    constant("mobile", 2.0);
    constant("android", 2.0);
    constant("languageVal", device().language());
    constant("txType", 1.0 * txType());
    constant("ambiantSfxMem", static_cast<double>(muzsfx_->ambience()));
    for (int n = 1; n <= languageCount; ++n)
        constant(numbered("langueWhat", n), std::string(langueWhat(Language{n})));
}

}  // namespace torvane
