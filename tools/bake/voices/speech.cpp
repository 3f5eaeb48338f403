/*
 * Renders a text to a sound by running flite or text2wave as a child process and reading back the
 * wave file that it leaves in a scratch folder. The text goes to flite as an argument and to
 * text2wave as a file.
 */
#include "voices/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "output/sound_file.h"
#include "source/scratch_folder.h"
#include "source/text_file.h"

namespace torvane::bake {
namespace {

using Command = std::vector<std::string>;

// Waits for the program to end. No shell is involved, so quotes and spaces in a word reach the
// program as they are.
void run(Command command) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0] + "; is it installed?");
    }
    int status = 0;
    // The raw status is 0 only for a normal exit with code 0, so death by a signal counts as
    // failure too.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
}

Command fliteCommand(const Voice& voice, const std::string& text, const std::string& wave) {
    Command command{"flite", "-voice", voice.name};
    const auto set = [&](const std::string& feature, double value) {
        if (value > 0) command.insert(command.end(), {"--setf", feature + "=" + std::to_string(value)});
    };
    set("duration_stretch", voice.stretch);
    set("int_f0_target_mean", voice.pitch);
    set("int_f0_target_stddev", voice.range);
    command.insert(command.end(), {"-t", text, "-o", wave});
    return command;
}

Command festivalCommand(const Voice& voice, const std::string& textFile, const std::string& wave) {
    // The rate is the inverse of the stretch: a stretch of 1.25 gives 0.8.
    const std::string rate = "'((\"-r\" " + std::to_string(1 / voice.stretch) + "))";
    const std::string setUp =
        "(begin (voice_" + voice.name + ") (set! hts_engine_params (append hts_engine_params " + rate + ")))";
    return {"text2wave", textFile, "-o", wave, "-eval", setUp};
}

}  // namespace

Audio synthesise(const Voice& voice, const std::string& text) {
    // Has to stay in scope until `readSound` has read the wave from it.
    const ScratchFolder scratch;
    const std::string wave = scratch.file("speech.wav");
    if (voice.engine == Engine::Flite) {
        run(fliteCommand(voice, text, wave));
    } else {
        writeFile(scratch.file("text"), text);
        run(festivalCommand(voice, scratch.file("text"), wave));
    }
    return readSound(wave);
}

}  // namespace torvane::bake
