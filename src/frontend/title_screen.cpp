#include "frontend/title_screen.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "shell/sound/sound_controller.h"
#include "stage/numbers.h"
#include "stage/text_field.h"

namespace torvane {
void TitleScreen::setUp() {
    const Settings::Links& links = root().platform().settings().links;
    button("mc_1").setUp(Icon::Play, tx(Text::Play));
    button("mc_2").setUp(Icon::Trophy, tx(Text::Website));
    button("mc_3").setUp(Icon::Credits, tx(Text::Credits));
    optionsButton("mc_5");
    button("mc_6").setUp(Icon::Social).pinTo(Corner::BottomLeft);
    button("mc_7").setUp(Icon::Microblog).pinTo(Corner::BottomLeft);
    linkButton("mc_2", links.website);
    linkButton("mc_6", links.socialPageInApp.empty() ? links.socialPageInBrowser : links.socialPageInApp);
    linkButton("mc_7", links.microblog);

    // The logo and the menu keep to the right, clear of the squad, which grows with the screen: on a wide
    // screen the logo keeps its distance to the right edge, so that it stays off Mirel's face.
    const ScreenFit& rd = root().rd;
    child("logo").moveBy({rd.adjustX, -rd.adjustY * 0.6});
    for (const char* path : {"plate", "mc_1", "mc_2", "mc_3"}) {
        child(path).moveBy({rd.adjustX * 0.6, rd.adjustY});
    }
    child<TextField>("txx_1").setText(GameRoot::version);
    child("txx_1").moveBy(rd.marginTo(Corner::BottomRight));
    rd.cover(child("gunOver"));
    root().ambiantSfx(Ambience::None);
}

/// A button that would lead nowhere is not shown.
void TitleScreen::linkButton(std::string_view path, const std::string& link) {
    button(path).aa.dalink = link;
    button(path).setVisible(!link.empty());
}

void TitleScreen::prog() {
    if (flipIcon6_ > 0 && --flipIcon6_ == 0) child("mc_6.iconn.newIcon").setScaleX(-1);
    awaitSocialApp();

    if (takePress("mc_1")) {
        root().adverts.onPlayPressed();
        root().changeMenu(MenuScreen::Connect);
    }
    if (takePress("mc_2")) root().trackGA("Official page clicked");
    if (takePress("mc_3")) {
        root().trackGA("Credits clicked");
        root().changeMenu(MenuScreen::Credits);
    }
    if (takePress("mc_5")) root().changeMenu(MenuScreen::Options);
}

/// Without the network's app its link fails silently, and then the page opens in the browser.
void TitleScreen::awaitSocialApp() {
    const Settings::Links& links = root().platform().settings().links;
    if (takePress("mc_6") && !links.socialPageInApp.empty()) facebookDebug_ = 2 * ticksPerSecond;
    if (!root().muzsfx().mobileAppOn) facebookDebug_ = 0;
    if (facebookDebug_ > 0 && --facebookDebug_ == 0) root().device().openLink(links.socialPageInBrowser);
}

}  // namespace torvane
