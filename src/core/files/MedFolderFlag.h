#pragma once
// Set when the media folders of the open vocabulary file were changed in memory
// (for example a "0:" folder expanded on loading), so that closing the file
// stores them.
extern bool gMedFoldersChanged;
