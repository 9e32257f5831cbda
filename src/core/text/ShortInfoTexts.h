#pragma once
// The texts of the short information, one per topic that has one. Each sentence
// is a marked text of its own; the first sentence starts with the title and "#".
#include <cstdint>
#include <vector>

struct ShortInfoText {
    int32_t topic;
    std::vector<std::vector<const char*>> paragraphs;  // sentences, UTF-8, with markers
};

// The text of a topic; nullptr for a topic without one.
const ShortInfoText* FindShortInfo(int32_t topic);
// Every text, by rising topic.
const std::vector<ShortInfoText>& ShortInfoTexts();
