/*
 * Builds the clips of a stage and runs them tick by tick. A tick raises the count, moves the
 * timelines on, runs the handlers and then the due cues; removed_ is emptied last, because the
 * work lists hold bare Clip pointers. definitionOf() and instantiate() settle which art and class
 * a symbol gets. While a clip runs its first cue, newcomer_ holds its serial, and grant() weighs
 * requests against it.
 */
#include "stage/stage.h"

#include <utility>

#include "stage/art_library.h"
#include "stage/definition.h"
#include "stage/symbol_classes.h"
#include "stage/text_field.h"

namespace torvane {

// pointer_ takes the member root_, since the parameter has been moved from by then. start()
// receives the stage itself, so it waits for the body, when every member is set.
Stage::Stage(ArtLibrary& library, const SymbolClasses& classes, std::shared_ptr<Clip> root,
             std::string_view rootSymbol, std::uint64_t seed)
    : library_(library), classes_(classes), random_(seed), root_(std::move(root)), pointer_(*root_) {
    root_->start(*this, definitionOf(rootSymbol));
}

Stage::~Stage() = default;

bool Stage::canMake(std::string_view symbol) const {
    return library_.has(symbol) || classes_.has(symbol);
}

std::shared_ptr<const Definition> Stage::definitionOf(std::string_view symbol) const {
    const bool hasNoArt = symbol.empty() || (classes_.has(symbol) && !library_.has(symbol));
    if (hasNoArt) return std::make_shared<const Definition>(Definition{.symbol = std::string(symbol)});
    return library_.definition(symbol);
}

// A text box wins over a class bound to the same symbol.
std::shared_ptr<Clip> Stage::instantiate(const Definition& definition) const {
    if (definition.textBox) return std::make_shared<TextField>();
    if (auto made = classes_.make(definition.symbol)) return made;
    return std::make_shared<Clip>();
}

/// A clip's first cue may not undo what was asked after the clip was made, unless the one who asked was
/// the clip itself or one made after it.
bool Stage::grant(Clip::Request& last) const {
    // With newcomer 5, a last request of {7, 0} came from outside after clip 5 was made, so it
    // stands. {4, 0} is older than the clip and {7, 6} came from a later clip, so both give way.
    if (newcomer_ != 0 && last.clipsMade >= newcomer_ && last.newcomer < newcomer_) return false;
    last = {clipsMade_, newcomer_};
    return true;
}

// The destructor puts the former serial back even when the work throws, so nested calls unwind
// correctly.
void Stage::asNewcomer(const Clip& clip, const std::function<void()>& work) {
    struct Restore {
        std::uint64_t& field;
        std::uint64_t value;
        ~Restore() { field = value; }
    } restore{newcomer_, std::exchange(newcomer_, clip.serial_)};
    work();
}

void Stage::tick() {
    ++ticks_;
    advanceTimelines();
    runHandlers();
    settle();
    sweep();
}

void Stage::advanceTimelines() {
    playing_.clear();
    // The list is complete before anything advances, so a clip that an advance adds waits for the
    // next tick.
    collectPlaying(*root_);
    for (Clip* clip : playing_) {
        if (!clip->removed_) clip->advance();
    }
}

void Stage::collectPlaying(Clip& clip) {
    if (clip.playing_ && clip.totalFrames_ > 1) playing_.push_back(&clip);
    for (const auto& child : clip.children_) collectPlaying(*child);
}

void Stage::runHandlers() {
    // By index, because handlers attach handlers.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        // Growing a deque at its back leaves this reference valid while the call attaches
        // handlers.
        const Handler& handler = handlers_[i];
        if (handler.owner && !handler.owner->removed_ && handler.firstTick <= ticks_) handler.call();
    }
}

void Stage::settle() {
    // By index, because cues make clips, whose first cues join the queue.
    for (std::size_t i = 0; i < dueCues_.size(); ++i) {
        Clip& clip = *dueCues_[i];
        if (clip.cueState_ == Clip::CueState::FirstPending) {
            asNewcomer(clip, [&clip] { clip.runCue(); });
        } else {
            clip.runCue();
        }
    }
    dueCues_.clear();
}

void Stage::sweep() {
    // This comes before the clearing, which can destroy an owner whose removed_ is read here.
    std::erase_if(handlers_,
                  [](const Handler& handler) { return !handler.owner || handler.owner->removed_; });
    removed_.clear();
}

DrawList Stage::drawList(const Clip& part) const {
    DrawList list;
    part.draw(list, part.parent_ ? part.parent_->stageMatrix() : Matrix{}, {});
    return list;
}

}  // namespace torvane
