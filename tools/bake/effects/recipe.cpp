/*
 * Turns a recipe block into a function that makes its sound. Each line becomes a step on a shared
 * mix: a strand adds a sound of its own, and a `mix` line treats what is there so far. Layers are
 * read recursively by the same reader, so all parsing is done before any sound is made. The
 * finished functions hold copies and don't refer back to the reader.
 */
#include "effects/recipe.h"

#include <algorithm>

#include "dsp/edit.h"
#include "effects/treatments.h"
#include "voices/speaker.h"

namespace torvane::bake {
namespace {

class RecipeReader {
public:
    explicit RecipeReader(const Sources& sources) : sources_(sources) {}

    Generator recipe(const Block& block) {
        if (block.body.empty()) block.heading.fail(block.kind + " " + block.name + " is empty");
        // The block stays listed while its lines are read, which lets `layer` notice a block that
        // leads back to itself.
        open_.push_back(&block);
        std::vector<Treatment> steps;
        // Works on a copy of the line, since reading uses up its words and the same layer may be
        // read again elsewhere.
        for (Words line : block.body)
            steps.push_back(line.take("mix") ? readTreatments({line}) : strand(line));
        open_.pop_back();
        return [steps](Random& random) {
            Audio mix;
            // The order of lines matters: a `mix` line leaves the strands below it untouched.
            for (const Treatment& step : steps) step(mix, random);
            return mix;
        };
    }

private:
    /// One line, as a step that adds its sound to the mix. It is made anew for each of its start times.
    Treatment strand(Words& line) {
        const std::vector<double> starts = startTimes(line);
        const double gain = gainOf(line.number("a level"));
        std::vector<Words> cells = line.takeCells();
        if (cells.empty()) line.fail("expected a generator or a layer");
        const Generator make = origin(cells.front());
        // The first cell makes the sound, and the remaining ones treat it.
        const Treatment treat = readTreatments({cells.begin() + 1, cells.end()});
        return [=](Audio& mix, Random& random) {
            for (const double start : starts) {
                // Each start draws further from the same `random`, so repeats of a noisy sound
                // differ from one another.
                Audio sound = make(random);
                treat(sound, random);
                // Normalising after the treatments makes the written level the strand's peak in
                // the mix, whatever the treatments did to its volume: -20 gives a peak of 0.1.
                normalise(sound);
                mix.add(sound, start, gain);
            }
        };
    }

    static std::vector<double> startTimes(Words& line) {
        std::vector<double> starts;
        for (const auto& time : split(line.word("a time"), ','))
            starts.push_back(line.toNumber(time, "a time"));
        // `samplesIn` would otherwise quietly turn a negative time into 0.
        if (std::ranges::min(starts) < 0) line.fail("a start time cannot be negative");
        return starts;
    }

    Generator origin(Words& cell) {
        const std::string name = cell.word("a generator");
        Generator generator = name == "say" ? speech(cell) : readGenerator(name, cell);
        // Layers are tried last, so a layer named `say` or like a built-in generator is not
        // reached from here.
        if (!generator) generator = layer(name, cell);
        cell.expectEnd();
        return generator;
    }

    Generator layer(const std::string& name, const Words& user) {
        const Block& block = sources_.require("layer", name, user);
        // Compares addresses, so it also finds detours such as a layer that uses another which
        // uses the first. Using a layer twice side by side is fine, as it is off the list again by
        // then.
        if (std::ranges::count(open_, &block) > 0) user.fail("layer '" + name + "' contains itself");
        return recipe(block);
    }

    Generator speech(Words& cell) const {
        const Speaker speaker(sources_.require("speaker", cell.word("a speaker"), cell));
        // The speaker and the text are captured by value, because the cell is gone by the time the
        // sound is made.
        return [speaker, text = cell.takeText()](Random& random) { return speaker.say(text, 1, random); };
    }

    const Sources& sources_;
    std::vector<const Block*> open_;
};

}  // namespace

Generator readRecipe(const Block& block, const Sources& sources) {
    return RecipeReader(sources).recipe(block);
}

}  // namespace torvane::bake
