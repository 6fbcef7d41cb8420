// Preloaded into a started program (startup_bench --preload), counts the calls into the font,
// shaping and bus libraries that start-up makes, with the time spent in each (less the time
// of counted calls made inside it), and the font files opened. When the bench ends the program
// (SIGTERM) it appends one line per function to the file named by CALL_COUNT_FILE.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

extern char* program_invocation_short_name;

namespace {

struct Tally {
    const char* name;
    std::atomic<long> calls{0};
    std::atomic<long> nanoseconds{0};
};

std::mutex talliesGuard;
std::vector<Tally*>& tallies() {
    static std::vector<Tally*> all;
    return all;
}

std::mutex openedGuard;
std::set<std::string>& opened() {
    static std::set<std::string> files;
    return files;
}

thread_local long nestedNanoseconds = 0;

long now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <typename Call> auto timed(Tally& tally, Call call) {
    const long outer = nestedNanoseconds;
    nestedNanoseconds = 0;
    const long start = now();
    auto result = call();
    const long spent = now() - start;
    tally.calls += 1;
    tally.nanoseconds += spent - nestedNanoseconds;
    nestedNanoseconds = outer + spent;
    return result;
}

// Functions are first called from any thread (the bus library from its own).
Tally& registered(Tally& tally) {
    const std::lock_guard lock(talliesGuard);
    tallies().push_back(&tally);
    return tally;
}

void writeReport(int) {
    const char* path = std::getenv("CALL_COUNT_FILE");
    const int file = open(path ? path : "/dev/stderr", O_WRONLY | O_APPEND | O_CREAT, 0644);
    std::string report;
    char line[256];
    for (const Tally* tally : tallies()) {
        std::snprintf(line, sizeof line, "%s %s %ld %.3f\n", program_invocation_short_name,
                      tally->name, tally->calls.load(), tally->nanoseconds.load() / 1e6);
        report += line;
    }
    for (const std::string& file : opened())
        report += std::string(program_invocation_short_name) + " opened " + file + "\n";
    if (write(file, report.data(), report.size()) < 0)
        _exit(1);
    _exit(0);
}

__attribute__((constructor)) void reportOnTermination() {
    std::signal(SIGTERM, writeReport);
}

template <typename Function> Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Each counted function keeps its own name and passes its arguments on unchanged; only the
// symbol matters to the dynamic linker, so opaque pointers stand in for the libraries' types.
#define COUNTED(Result, name, parameters, arguments)                                               \
    extern "C" Result name parameters {                                                            \
        static Tally& tally = registered(*new Tally{#name});                                       \
        static auto* next = real<Result parameters>(#name);                                        \
        return timed(tally, [&] { return next arguments; });                                       \
    }

COUNTED(void*, FcFontSort, (void* c, void* p, int trim, void* cs, void* r), (c, p, trim, cs, r))
COUNTED(void*, FcFontMatch, (void* c, void* p, void* r), (c, p, r))
COUNTED(int, FcConfigSubstitute, (void* c, void* p, int kind), (c, p, kind))
COUNTED(void*, FcFontRenderPrepare, (void* c, void* p, void* f), (c, p, f))
COUNTED(void*, FcFontList, (void* c, void* p, void* o), (c, p, o))
COUNTED(int, FT_Load_Glyph, (void* face, unsigned glyph, int flags), (face, glyph, flags))
COUNTED(int, FT_Render_Glyph, (void* slot, int mode), (slot, mode))
COUNTED(int, hb_shape_full, (void* f, void* b, const void* fs, unsigned n, const char* const* s),
        (f, b, fs, n, s))
COUNTED(void*, dbus_connection_send_with_reply_and_block, (void* c, void* m, int t, void* e),
        (c, m, t, e))
COUNTED(int, dbus_connection_send_with_reply, (void* c, void* m, void* p, int t), (c, m, p, t))

extern "C" int FT_New_Face(void* library, const char* path, long index, void** face) {
    static Tally& tally = registered(*new Tally{"FT_New_Face"});
    static auto* next = real<int(void*, const char*, long, void**)>("FT_New_Face");
    {
        const std::lock_guard lock(openedGuard);
        opened().insert(path);
    }
    return timed(tally, [&] { return next(library, path, index, face); });
}
