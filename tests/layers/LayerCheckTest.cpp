// The folders of src/ stand in layers, listed bottom first in src/LAYERS. A file may
// include headers of its own layer and of the layers below it, never of a layer above.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "BuildPaths.h"
#include "SourceTree.h"

namespace fs = std::filesystem;

namespace {

using sourcetree::FolderOf;
using sourcetree::LayerName;
using sourcetree::LayerOf;
using sourcetree::Lines;
using sourcetree::ParseLayers;
using sourcetree::ReadFile;

// The violations of the quoted includes in text, the contents of file (a path relative
// to src/). An include path is relative to src/, or to the file's own folder when it
// holds no '/'. Angle-bracket includes are system or Qt headers and are not checked.
std::vector<std::string> IncludeViolations(const std::vector<std::string>& layers, const std::string& file,
                                           const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> violations;
    const std::string folder = FolderOf(file);
    const int own = LayerOf(layers, folder);
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string quoted = match[1];
        const fs::path relative = quoted.find('/') == std::string::npos ? fs::path(folder) / quoted : fs::path(quoted);
        const std::string target = relative.lexically_normal().generic_string();
        const int theirs = LayerOf(layers, FolderOf(target));
        const std::string where = "src/" + file + ":" + std::to_string(number) + " includes \"" + quoted + "\"";
        if (theirs < 0) violations.push_back(where + ": its folder belongs to no layer");
        else if (theirs > own)
            violations.push_back(where + ": layer " + layers[theirs] + " stands above layer " + LayerName(layers, own));
    }
    return violations;
}

}  // namespace

TEST(Layers, TheLongestListedFolderHoldingTheFolderWins) {
    const std::vector<std::string> layers = {"platform", "core", "training/services", "training", "mainwin"};
    const struct {
        const char* folder;
        const char* layer;  // nullptr: no layer
    } cases[] = {
        {"core", "core"},
        {"core/settings", "core"},
        {"training/services", "training/services"},
        {"training/services/deep", "training/services"},
        {"training/query", "training"},
        {"training", "training"},
        {"training/servicesX", "training"},  // a common name start is not a subfolder
        {"corex", nullptr},
        {"cor", nullptr},
        {"editor", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const int layer = LayerOf(layers, c.folder);
        EXPECT_EQ(layer < 0 ? std::string("(none)") : layers[layer], c.layer ? c.layer : "(none)") << c.folder;
    }
}

TEST(Layers, LayersTextSkipsBlankAndCommentLines) {
    const auto layers = ParseLayers("# bottom first\n\nplatform\r\n  core \ntraining/services/\n#app\ntraining\n");
    EXPECT_EQ(layers, (std::vector<std::string>{"platform", "core", "training/services", "training"}));
}

TEST(Layers, IncludesOfHigherOrUnlistedLayersAreViolations) {
    const std::vector<std::string> layers = {"platform", "core", "training/services", "training"};
    const struct {
        const char* file;
        const char* text;
        size_t violations;
    } cases[] = {
        {"core/A.cpp", "#include \"core/B.h\"\n#include \"platform/C.h\"\n#include <QString>\n", 0},
        {"core/A.cpp", "#include \"B.h\"\n", 0},                              // a bare name is the file's own folder
        {"training/query/A.cpp", "#include \"training/services/S.h\"\n", 0},  // a lower layer
        {"training/services/S.cpp", "#include \"training/query/Q.h\"\n", 1},  // the layer above
        {"core/A.cpp", "\n  #  include \"training/X.h\" // why\n", 1},
        {"core/A.cpp", "#include \"editor/E.h\"\n", 1},  // no layer
        {"core/A.cpp", "#include \"../training/X.h\"\n", 1},
        {"core/A.cpp", "#include <training/X.h>\n// #include \"training/X.h\"\n", 0},
    };
    for (const auto& c : cases) {
        const auto found = IncludeViolations(layers, c.file, c.text);
        EXPECT_EQ(found.size(), c.violations) << c.file << "\n" << c.text << "\n" << Lines(found);
    }
    const auto found = IncludeViolations(layers, "core/A.cpp", "// top\n#include \"training/X.h\"\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "src/core/A.cpp:2 includes \"training/X.h\": layer training stands above layer core");
}

class SourceLayers : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path listPath = src / "LAYERS";
        ASSERT_TRUE(fs::is_regular_file(listPath))
            << "src/LAYERS is missing: it lists the folders of src/, bottom layer first, one a line";
        layers = ParseLayers(ReadFile(listPath.string()));
        ASSERT_FALSE(layers.empty()) << "src/LAYERS names no folder";
        files = sourcetree::SourceFiles(src.string());
    }

    const fs::path src = fs::path(GLOSSA_SOURCE_DIR) / "src";
    std::vector<std::string> layers;
    std::vector<std::string> files;  // the .h and .cpp files, relative to src/
};

TEST_F(SourceLayers, EveryFolderWithSourcesBelongsToALayer) {
    std::set<std::string> unlisted;
    for (const auto& file : files)
        if (LayerOf(layers, FolderOf(file)) < 0) unlisted.insert("src/" + FolderOf(file));
    EXPECT_TRUE(unlisted.empty()) << "Folders with sources that belong to no layer of src/LAYERS:\n"
                                  << Lines({unlisted.begin(), unlisted.end()});
}

TEST_F(SourceLayers, NoIncludeReachesUpOrOutOfTheLayers) {
    std::vector<std::string> violations;
    for (const auto& file : files) {
        // A file of an unlisted folder has no layer to compare; the test above names its folder.
        if (LayerOf(layers, FolderOf(file)) < 0) continue;
        const auto found = IncludeViolations(layers, file, ReadFile((src / file).string()));
        violations.insert(violations.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(violations.empty()) << violations.size() << " includes break the layers of src/LAYERS:\n"
                                    << Lines(violations);
}
