// The source tree's files, read as they are: which include which (the layers, the layer's
// modules, the backends' headers), and which include a toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// The tests read the sources while they run, so this folder must still be there then.
const fs::path sourceRoot = TAMREL_SOURCE_DIR;

// A header and its source are one module: "platform/controls/form.h" and
// "platform/controls/form.cpp" are "platform/controls/form".
std::string moduleOf(const std::string& path) {
    // Without a stop rfind gives npos, and substr then returns the whole path.
    return path.substr(0, path.rfind('.'));
}

// Returns the headers a file includes, in the order of its lines and without their quotes or
// brackets. The pattern is matched against the whole name with its delimiters, so a caller can
// tell "platform/form.h" from <QWidget>. A file that can't be opened gives an empty list.
std::vector<std::string> includes(const fs::path& file, const std::regex& pattern) {
    std::ifstream in(file);
    std::vector<std::string> found;
    // Spaces are allowed around the hash, and a line that begins with // does not match.
    const std::regex directive(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, directive) && std::regex_match(match[1].str(), pattern))
            found.push_back(match[1].str().substr(1, match[1].length() - 2));
    }
    return found;
}

// Paths come back with sourceRoot in front; callers cut it off with fs::relative before comparing
// them with include names. A missing folder makes the iterator throw.
std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".h" || extension == ".cpp")
            files.push_back(entry.path());
    }
    return files;
}

Graph platformGraph() {
    Graph graph;
    for (const fs::path& file : sourcesUnder("platform")) {
        const std::string from = moduleOf(fs::relative(file, sourceRoot).generic_string());
        // Makes a node even for a module that includes nothing, so that the graph's size counts
        // all modules found.
        graph[from];
        for (const std::string& included : includes(file, std::regex(R"("platform/.*")"))) {
            // form.cpp including form.h stays within one module; as an edge it would be a loop of
            // "platform/form" onto itself and be reported as a cycle.
            if (moduleOf(included) != from)
                graph[from].insert(moduleOf(included));
        }
    }
    return graph;
}

// One cycle of the graph as the modules along it, first repeated last; empty when none.
std::vector<std::string> findCycle(const Graph& graph) {
    // A node not seen yet reads as 0, since operator[] creates the entry with that value.
    std::map<std::string, int> state; // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    // Depth-first search that returns true as soon as a cycle is found. It is a std::function
    // because the lambda has to call itself.
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto edges = graph.find(node);
        // A node may be named only as a target, like "d" in the diamond case; it then has no
        // edges.
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                // The next node is on the current path, so the cycle runs from there to the path's
                // end. With the path a, b, c, d and an edge from d to b it is b, c, d, and b is
                // added again to close it.
                if (state[next] == 1) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next))
                    return true;
            }
        }
        // Nothing below this node leads back to the path. Marked 2, it is not searched again: in
        // the diamond, d is done when c reaches it, and that is no cycle.
        path.pop_back();
        state[node] = 2;
        return false;
    };
    // Each unvisited node starts a search, as parts of the graph may not be connected. The map's
    // sorted order makes the cycle reported the same on every run.
    for (const auto& [node, edges] : graph) {
        if (state[node] == 0 && visit(node))
            break;
    }
    return cycle;
}

// Gives "" for an empty list, so tests compare with "" and a failure prints the whole cycle or all
// offenders.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " -> ") + part;
    return text;
}

struct CycleCase {
    const char* name;
    Graph graph;
    std::vector<std::string> cycle;
};

class CycleSearch : public testing::TestWithParam<CycleCase> {};

TEST_P(CycleSearch, FindsTheCycleOfAGraphOrNone) {
    EXPECT_EQ(findCycle(GetParam().graph), GetParam().cycle);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, CycleSearch,
    testing::Values(CycleCase{"chain", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, {}},
                    CycleCase{"diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}}, {}},
                    CycleCase{"loop_of_three",
                              {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}},
                              {"a", "b", "c", "a"}},
                    CycleCase{"loop_behind_a_chain",
                              {{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"b"}}},
                              {"b", "c", "d", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformIncludes, FormNoCycleAmongTheLayersModules) {
    const Graph graph = platformGraph();
    // An empty graph has no cycle, so without this check a wrong source folder would pass.
    ASSERT_GT(graph.size(), 20u) << "the layer's files were not found under " << sourceRoot;
    EXPECT_EQ(joined(findCycle(graph)), "");
}

// The backends the build knows, "qt,win32,web,fake" as it passes them.
std::set<std::string> backendsOfTheBuild() {
    std::set<std::string> backends;
    std::string_view list = TAMREL_BACKENDS;
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        backends.emplace(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return backends;
}

const std::set<std::string> backendFolders = backendsOfTheBuild();

TEST(PlatformIncludes, KnowTheBackendsOfTheBuild) {
    for (const char* backend : {"qt", "win32", "web", "fake"})
        EXPECT_TRUE(backendFolders.contains(backend)) << backend;
    EXPECT_FALSE(backendFolders.contains("seam"));
}

// The layers one way: app -> ui -> {platform, leukogram}, platform and leukogram apart; the
// seam (platform/seam/) includes nothing of the layer but the seam. A backend's headers
// (platform/qt/...) only from its own folder, or from test and bench folders named after it
// (tests/ui/qt/...). Empty when `file` may include `header`.
//   ("ui/Unit1.cpp", "platform/controls/form.h") -> ""
//   ("platform/controls/form.cpp", "ui/Unit1.h") -> "platform may not include ui"
//   ("platform/seam/peers.h", "platform/rules/window_place.h") -> "the seam includes ..."
//   ("tests/ui/window_test.cpp", "platform/qt/qt_access.h") -> "only platform/qt/ and ..."
const std::map<std::string, std::set<std::string>> layersBelow{
    {"app", {"app", "ui", "platform", "leukogram"}},
    {"ui", {"ui", "platform", "leukogram"}},
    {"platform", {"platform"}},
    {"leukogram", {"leukogram"}},
};

std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path))
        parts.push_back(part.string());
    return parts;
}

std::string layerFault(const std::string& file, const std::string& header) {
    const std::vector<std::string> from = partsOf(file);
    const std::vector<std::string> to = partsOf(header);
    if (to.size() < 2)
        return {};
    const auto layer = layersBelow.find(from.front());
    if (layer != layersBelow.end() && layersBelow.contains(to.front()) &&
        !layer->second.contains(to.front()))
        return from.front() + " may not include " + to.front();
    if (from.size() > 2 && from[0] == "platform" && from[1] == "seam" && to.front() == "platform" &&
        to[1] != "seam")
        return "the seam includes only the seam";
    if (to.front() != "platform" || to.size() < 3 || !backendFolders.contains(to[1]))
        return {};
    const std::string& backend = to[1];
    const bool ownFolder = from.size() > 2 && from[0] == "platform" && from[1] == backend;
    const bool namedAfterIt = (from.front() == "tests" || from.front() == "bench") &&
                              std::find(from.begin(), from.end() - 1, backend) != from.end() - 1;
    if (ownFolder || namedAfterIt)
        return {};
    return "only platform/" + backend + "/ and tests or benches in a folder " + backend +
           "/ may include it";
}

struct LayerCase {
    const char* name;
    const char* file;
    const char* header;
    bool allowed;
};

class LayerRule : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerRule, AllowsOnlyIncludesDownTheLayersAndBackendHeadersFromTheirFolders) {
    // Only whether there is a fault is compared, not its wording.
    EXPECT_EQ(layerFault(GetParam().file, GetParam().header).empty(), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayerRule,
    testing::Values(
        LayerCase{"ui_uses_platform", "ui/Unit1.cpp", "platform/controls/form.h", true},
        LayerCase{"ui_uses_leukogram", "ui/Unit1.cpp", "leukogram/shares.h", true},
        LayerCase{"app_uses_ui", "app/Tamrel.cpp", "ui/Unit1.h", true},
        LayerCase{"ui_uses_app", "ui/Unit1.cpp", "app/Tamrel.h", false},
        LayerCase{"platform_uses_ui", "platform/controls/form.cpp", "ui/Unit1.h", false},
        LayerCase{"platform_uses_leukogram", "platform/controls/form.cpp", "leukogram/shares.h",
                  false},
        LayerCase{"seam_uses_the_seam", "platform/seam/peers.h", "platform/seam/screen.h", true},
        LayerCase{"seam_uses_a_rule", "platform/seam/peers.h", "platform/rules/window_place.h",
                  false},
        LayerCase{"seam_uses_a_control", "platform/seam/backend.cpp", "platform/controls/form.h",
                  false},
        LayerCase{"rule_uses_the_seam", "platform/rules/dialogs.h", "platform/seam/desktop.h",
                  true},
        LayerCase{"leukogram_uses_platform", "leukogram/shares.cpp", "platform/controls/form.h",
                  false},
        LayerCase{"backend_uses_its_own", "platform/qt/qt_form.cpp", "platform/qt/qt_menu.h", true},
        LayerCase{"backend_uses_the_layer", "platform/qt/qt_form.cpp", "platform/controls/form.h",
                  true},
        LayerCase{"backend_uses_another", "platform/win32/x.cpp", "platform/qt/qt_form.h", false},
        LayerCase{"layer_uses_a_backend", "platform/controls/form.cpp", "platform/qt/qt_form.h",
                  false},
        LayerCase{"fake_test_named_after_it", "tests/contract/fake/x.cpp",
                  "platform/fake/fake_backend.h", true},
        LayerCase{"fake_from_another_backends_test", "tests/ui/qt/x.cpp",
                  "platform/fake/fake_backend.h", false},
        LayerCase{"ui_uses_a_backend", "ui/Unit1.cpp", "platform/win32/wide_text.h", false},
        LayerCase{"test_named_after_it", "tests/ui/qt/window_fixture.h", "platform/qt/qt_access.h",
                  true},
        LayerCase{"test_elsewhere", "tests/ui/window_fixture.h", "platform/qt/qt_access.h", false},
        LayerCase{"test_of_another", "tests/ui/win32/x.cpp", "platform/qt/qt_access.h", false},
        LayerCase{"test_file_named_qt", "tests/ui/qt", "platform/qt/qt_access.h", false},
        LayerCase{"bench_named_after_it", "bench/win32/plain.cpp", "platform/win32/wide_text.h",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Includes, FollowTheLayersAndKeepEachBackendsHeadersToItsFolders) {
    std::vector<std::string> offenders;
    std::size_t files = 0;
    // Tests, benches and fuzzers are read too, since the rule on backend headers reaches beyond
    // the layers.
    for (const char* folder : {"app", "ui", "platform", "leukogram", "tests", "bench", "fuzz"}) {
        for (const fs::path& file : sourcesUnder(folder)) {
            ++files;
            const std::string path = fs::relative(file, sourceRoot).generic_string();
            // Takes quoted names that start with a lower-case folder; system headers in angle
            // brackets are left to the toolkit test below.
            for (const std::string& header : includes(file, std::regex(R"("[a-z_]+/.*")"))) {
                if (const std::string fault = layerFault(path, header); !fault.empty())
                    offenders.push_back(path + " includes " + header + ": " + fault);
            }
        }
    }
    // Guards against passing because hardly any files were read.
    ASSERT_GT(files, 200u) << "the sources were not found under " << sourceRoot;
    EXPECT_EQ(joined(offenders), "");
}

struct ToolkitCase {
    const char* name;
    const char* headers; // pattern of the toolkit's headers
    const char* folder;  // the only folder whose files may include them
};

class ToolkitHeaders : public testing::TestWithParam<ToolkitCase> {};

TEST_P(ToolkitHeaders, AreIncludedOnlyInTheirBackendsFolder) {
    // Case is ignored, as Windows finds <Windows.h> as well as <windows.h>.
    const std::regex toolkit(GetParam().headers, std::regex::icase);
    std::vector<std::string> offenders;
    for (const char* folder : {"platform", "ui", "leukogram", "app"}) {
        for (const fs::path& file : sourcesUnder(folder)) {
            const std::string path = fs::relative(file, sourceRoot).generic_string();
            // The folder ends in a slash, so a file like platform/qt_x.cpp would not be excused
            // along with platform/qt/.
            if (path.starts_with(GetParam().folder))
                continue;
            for (const std::string& header : includes(file, toolkit))
                offenders.push_back(path + " includes " + header);
        }
    }
    EXPECT_EQ(joined(offenders), "");
}

INSTANTIATE_TEST_SUITE_P(
    Backends, ToolkitHeaders,
    testing::Values(ToolkitCase{"qt", R"(<Q[A-Za-z]*(/.*)?>)", "platform/qt/"},
                    ToolkitCase{"win32",
                                R"(<(windows|winuser|shellapi|commctrl|shlwapi|uxtheme)\.h>)",
                                "platform/win32/"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
