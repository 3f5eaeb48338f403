#include "app/symbols.h"

#include "hub/top_bar/counters.h"
#include "shell/aids/overlays.h"
#include "shell/aids/property_inspector.h"
#include "shell/pieces/boot_clip.h"
#include "shell/pieces/figure.h"
#include "shell/pieces/loading.h"
#include "shell/screen_container.h"
#include "shell/subtitle_bar.h"

namespace torvane {
namespace {

void bindShell(SymbolClasses& classes) {
    classes.bind<ScreenContainer>("Menuu_6", Place::MainMenu);
    classes.bind<ScreenContainer>("SubMenuu_16", Place::Hub);
    classes.bind<ScreenContainer>("Panell_207", Place::Mission);

    classes.bind<Button>("ButtonMc_1_261");
    classes.bind<Button>("ButtonMc_2_1082");
    classes.bind<Label>("ButtonMc_3_22", Label::Kind::SizedByLength);
    classes.bind<Label>("ButtonMc_6_124", Label::Kind::Plain);
    classes.bind<Label>("ButtonMc_8_1420", Label::Kind::Plain);
    classes.bind<Label>("ButtonMc_9_203", Label::Kind::FollowsLanguage);

    classes.bind<BootClip>("VarnwickMc_2_4", BootClip::splash);
    classes.bind<BootClip>("Symbol101_1", BootClip::intro);
    classes.bind<TipPanel>("Symbol223_21");
    classes.bind<Backdrop>("Symbol381_13");
    classes.bind<Backdrop>("Symbol492_17");
    classes.bind<Transition>("submenuu_99");
    classes.bind<SubtitleBar>("dialBoxx");

    classes.bind<PropertyInspector>("TestToolMc");
    classes.bind<FrameRateOverlay>("FpsMc");
    classes.bind<LogOverlay>("deleteTool_1");

    classes.bind<Figure>("Figure");
    classes.bind<LookPicker>("CharactersStuff1_398", Garment::Hat);
    classes.bind<LookPicker>("CharactersStuff3_360", Garment::Hat);
    classes.bind<LookPicker>("Mirel_10_350", Garment::Clothes);
    classes.bind<Mouth>("Mouth_Anim_361");
}

void bindTopBar(SymbolClasses& classes) {
    classes.bind<CashCounter>("Symbol51copy_1140");
    classes.bind<StarCounter>("Symbol51copy3_1144");
    classes.bind<GoldCounter>("Symbol51copy4_1146");
    classes.bind<HintCounter>("Symbol51copy7_172");
    classes.bind<SupplyCounter>("Symbol51copy9_189", Supply::Stamina);
}

}  // namespace

SymbolClasses gameSymbols() {
    SymbolClasses classes;
    bindShell(classes);
    bindTopBar(classes);
    return classes;
}

}  // namespace torvane
