#pragma once
// Reading the sources of src/ for the checks of the layers: the layer list, the
// layer a folder belongs to, and the text of a source file with its comments and
// literals blanked.
#include <string>
#include <vector>

namespace sourcetree {

// The listed folders of a LAYERS text, bottom first. Blank lines and lines starting
// with '#' are skipped; surrounding blanks and trailing slashes are dropped.
std::vector<std::string> ParseLayers(const std::string& text);

// The index in layers of the longest listed folder that holds folder (a path relative
// to src/), or -1 if none does. Whole path components are matched, so
// "training/servicesX" is not inside "training/services".
int LayerOf(const std::vector<std::string>& layers, const std::string& folder);

std::string FolderOf(const std::string& file);
std::string LayerName(const std::vector<std::string>& layers, int layer);

std::string ReadFile(const std::string& path);

// The .h and .cpp files below root, relative to it, sorted.
std::vector<std::string> SourceFiles(const std::string& root);

// The text with comments, preprocessor lines and the contents of string and
// character literals blanked (the quotes stay); same length, so positions and
// line numbers stay.
std::string Blanked(const std::string& text);

// Each entry on a line of its own.
std::string Lines(const std::vector<std::string>& entries);

}  // namespace sourcetree
