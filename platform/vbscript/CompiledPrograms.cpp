#include "CompiledPrograms.h"

#include "Parser.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace vbscript {

namespace {

// A game's click runs its hotspot's script and the new frame's scripts; a
// few kept texts cover that road without holding every script's program.
constexpr size_t kKeptPrograms = 4;

struct KeptProgram {
    QString source;
    std::shared_ptr<Program> program;
};

struct Kept {
    std::mutex lock;
    std::vector<KeptProgram> programs; // the most recently used first
    std::atomic<int> compiles{0};
};

Kept &kept() {
    static Kept instance;
    return instance;
}

} // namespace

std::shared_ptr<Program> compileProgramOnce(const QString &source) {
    Kept &k = kept();
    {
        std::lock_guard guard(k.lock);
        auto found = std::find_if(k.programs.begin(), k.programs.end(),
                                  [&](const KeptProgram &p) { return p.source == source; });
        if (found != k.programs.end() && found->program.use_count() == 1) {
            std::rotate(k.programs.begin(), found, found + 1);
            return k.programs.front().program;
        }
    }
    std::shared_ptr<Program> program = compileProgram(source);
    ++k.compiles;
    std::lock_guard guard(k.lock);
    auto same = std::find_if(k.programs.begin(), k.programs.end(),
                             [&](const KeptProgram &p) { return p.source == source; });
    // A text whose kept program an engine still runs keeps that one.
    if (same != k.programs.end()) return program;
    if (k.programs.size() == kKeptPrograms) k.programs.pop_back();
    k.programs.insert(k.programs.begin(), {source, program});
    return program;
}

int compiledProgramCount() {
    return kept().compiles.load();
}

} // namespace vbscript
