#include "selection/ChapterDirectory.h"

ChapterDirectory& CurrentChapters() {
    static ChapterDirectory directory;
    return directory;
}

