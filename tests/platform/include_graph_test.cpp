// The layer's files, read as they are in the source tree: which include which, and which
// include a toolkit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

const fs::path sourceRoot = TAMREL_SOURCE_DIR;

// A header and its source are one module: "platform/form.h" and "platform/form.cpp" are
// "platform/form".
std::string moduleOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

std::vector<std::string> includes(const fs::path& file, const std::regex& pattern) {
    std::ifstream in(file);
    std::vector<std::string> found;
    const std::regex directive(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, directive) && std::regex_match(match[1].str(), pattern))
            found.push_back(match[1].str().substr(1, match[1].length() - 2));
    }
    return found;
}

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
        graph[from];
        for (const std::string& included : includes(file, std::regex(R"("platform/.*")"))) {
            if (moduleOf(included) != from)
                graph[from].insert(moduleOf(included));
        }
    }
    return graph;
}

// One cycle of the graph as the modules along it, first repeated last; empty when none.
std::vector<std::string> findCycle(const Graph& graph) {
    std::map<std::string, int> state; // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (state[next] == 1) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next))
                    return true;
            }
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, edges] : graph) {
        if (state[node] == 0 && visit(node))
            break;
    }
    return cycle;
}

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
    ASSERT_GT(graph.size(), 20u) << "the layer's files were not found under " << sourceRoot;
    EXPECT_EQ(joined(findCycle(graph)), "");
}

struct ToolkitCase {
    const char* name;
    const char* headers; // pattern of the toolkit's headers
    const char* folder;  // the only folder whose files may include them
};

class ToolkitHeaders : public testing::TestWithParam<ToolkitCase> {};

TEST_P(ToolkitHeaders, AreIncludedOnlyInTheirBackendsFolder) {
    const std::regex toolkit(GetParam().headers, std::regex::icase);
    std::vector<std::string> offenders;
    for (const char* folder : {"platform", "ui", "leukogram", "app"}) {
        for (const fs::path& file : sourcesUnder(folder)) {
            const std::string path = fs::relative(file, sourceRoot).generic_string();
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
