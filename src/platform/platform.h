#pragma once

namespace torvane {

class Adverts;
class Analytics;
class Clock;
class Device;
class Http;
class ImageDecoder;
class Log;
class Mixer;
class Notifications;
class Social;
class Storage;
struct Settings;

/// Everything the game asks of the world outside it. The services are for the game's one thread, and
/// none of them makes a frame wait for the network or a sound. A callback never runs inside the call that was
/// given it: replies come from poll().
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Settings& settings() const = 0;
    virtual Device& device() = 0;
    virtual Clock& clock() = 0;
    virtual Log& log() = 0;
    virtual Mixer& mixer() = 0;
    virtual Storage& storage() = 0;
    virtual Http& http() = 0;
    virtual ImageDecoder& imageDecoder() = 0;
    virtual Social& social() = 0;
    virtual Adverts& adverts() = 0;
    virtual Notifications& notifications() = 0;
    virtual Analytics& analytics() = 0;

    /// Delivers the replies that have come. Call it once before each tick.
    virtual void poll() = 0;
};

}  // namespace torvane
