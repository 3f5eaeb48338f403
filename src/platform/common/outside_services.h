#pragma once

#include "platform/common/house_adverts.h"
#include "platform/common/local_social.h"
#include "platform/common/sdl_image_decoder.h"
#include "platform/common/web_client.h"

namespace torvane {

/// The services that are the same on every platform: the web, and the local stand-ins for other people's.
struct OutsideServices {
    OutsideServices(Settings settings, const std::filesystem::path& dataFolder, const Clock& clock, Log& log);

    void poll();

    const Settings settings;
    ReplyQueue replies;
    Journal journal;
    StandInServer standIn;
    Network network;
    WebClient web;
    SdlImageDecoder imageDecoder;
    LocalSocial social;
    HouseAdverts adverts;
};

}  // namespace torvane
