#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "stage/clip.h"
#include "stage/pointer_router.h"
#include "stage/random.h"

namespace torvane {

class ArtLibrary;
class SymbolClasses;

/// The tree of clips and the clock that runs it. docs/stage.md has the rules it keeps.
class Stage {
public:
    /// `root` becomes an instance of `rootSymbol`, or an empty clip when that is empty. Its first cue
    /// runs in the first tick. The library and the classes must outlive the stage.
    Stage(ArtLibrary& library, const SymbolClasses& classes, std::shared_ptr<Clip> root,
          std::string_view rootSymbol, std::uint64_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clip& root() const { return *root_; }
    ArtLibrary& library() const { return library_; }
    Random& random() { return random_; }
    PointerRouter& pointer() { return pointer_; }

    /// Whether Clip::add() can make this symbol.
    bool canMake(std::string_view symbol) const;

    /// A thirtieth of a second: advances the playing timelines, runs the handlers, then the cues.
    /// Deliver input and service replies before it.
    void tick();
    std::int64_t ticks() const { return ticks_; }

    /// Runs the cues that are due, without moving time on: for whoever changes the stage between ticks.
    void settle();

    /// What shows now. Drawing changes nothing in the game.
    DrawList drawList() const { return drawList(*root_); }
    DrawList drawList(const Clip& part) const;
    Color colorAt(Point point) const { return sampleColor(drawList(), point); }

private:
    friend class Clip;

    struct Handler {
        Clip* owner;  ///< Null once detached.
        std::string name;
        std::function<void()> call;
        std::int64_t firstTick;
    };

    std::shared_ptr<const Definition> definitionOf(std::string_view symbol) const;
    std::shared_ptr<Clip> instantiate(const Definition& definition) const;
    bool grant(Clip::Request& request) const;

    void advanceTimelines();
    void collectPlaying(Clip& clip);
    void runHandlers();
    void asNewcomer(const Clip& clip, const std::function<void()>& work);
    void sweep();

    ArtLibrary& library_;
    const SymbolClasses& classes_;
    Random random_;
    std::shared_ptr<Clip> root_;
    PointerRouter pointer_;

    std::deque<Handler> handlers_;
    std::vector<Clip*> playing_;
    std::vector<Clip*> dueCues_;
    std::vector<std::shared_ptr<Clip>> removed_;
    std::int64_t ticks_ = 0;
    std::uint64_t clipsMade_ = 0;
    std::uint64_t newcomer_ = 0;  ///< The serial of the clip being created or running its first cue, or 0.
};

}  // namespace torvane
