#include "SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace sourcetree {

std::vector<std::string> ParseLayers(const std::string& text) {
    std::vector<std::string> layers;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first, line.find_last_not_of(" \t\r/") + 1 - first);
        if (!line.empty()) layers.push_back(line);
    }
    return layers;
}

int LayerOf(const std::vector<std::string>& layers, const std::string& folder) {
    int best = -1;
    for (int i = 0; i < int(layers.size()); ++i) {
        const std::string& layer = layers[i];
        const bool holds = folder == layer ||
                           (folder.starts_with(layer) && folder.size() > layer.size() && folder[layer.size()] == '/');
        if (holds && (best < 0 || layer.size() > layers[best].size())) best = i;
    }
    return best;
}

std::string FolderOf(const std::string& file) { return fs::path(file).parent_path().generic_string(); }

std::string LayerName(const std::vector<std::string>& layers, int layer) {
    return layer < 0 ? "(none)" : layers[layer];
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SourceFiles(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A quote at i stands inside a number (a digit separator, 1'000), not after a
// literal's prefix (u'x').
bool InNumber(const std::string& text, size_t i) {
    size_t start = i;
    while (start > 0 && IsWordChar(text[start - 1])) --start;
    return start < i && std::isdigit(static_cast<unsigned char>(text[start]));
}

}  // namespace

std::string Blanked(const std::string& text) {
    std::string out = text;
    const size_t n = text.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    bool lineStart = true;  // only blanks since the last line break
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A preprocessor line, with its continuations.
            size_t j = i;
            while (j < n && text[j] != '\n') {
                if (text[j] == '\\' && j + 1 < n && text[j + 1] == '\n') ++j;
                ++j;
            }
            blank(i, j);
            i = j;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') lineStart = false;
        if (text.compare(i, 2, "//") == 0) {
            size_t j = text.find('\n', i);
            if (j == std::string::npos) j = n;
            blank(i, j);
            i = j;
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t j = text.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == 'R' && text.compare(i, 2, "R\"") == 0 && (i == 0 || !IsWordChar(text[i - 1]))) {
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            size_t j = open == std::string::npos ? std::string::npos : text.find(close, open);
            j = j == std::string::npos ? n : j + close.size();
            blank(i + 2, j - 1);
            i = j;
        } else if (c == '"' || (c == '\'' && !InNumber(text, i))) {
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& e : entries) text += e + "\n";
    return text;
}

}  // namespace sourcetree
