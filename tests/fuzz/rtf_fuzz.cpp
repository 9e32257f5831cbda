// Feeds arbitrary bytes (read as Windows-1252) to ReadRTF, to the conversion of
// the buffer into markup, and to the rich-text box's own RTF reader and writer.
// Besides crashes, endless loops and memory faults it checks that the buffer's
// strings stay of one length and that what the box's writer writes reads back to
// the same text.
#include "../support/ProgramOptions.h"
#include "core/settings/OptStore.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/richtext/RtfDocument.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include "FuzzProgram.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

// Base style, a backwards Hebrew style and a Greek style, then one text-kind style.
StyleTable MakeStyles() {
    StyleTable t;
    t.Grow(4);
    const char* shortcuts[] = {"", "0", "h", "g", "A"};
    const char* fonts[] = {"", "Arial", "Bwhebb", "bwgrkl", "Arial"};
    for (int i = 1; i <= 4; ++i) {
        t.Styles[size_t(i)].Shortcut = QString::fromLatin1(shortcuts[i]);
        t.Styles[size_t(i)].FontName = QString::fromLatin1(fonts[i]);
        t.Styles[size_t(i)].Size = i == 1 ? 12 : 0;
    }
    t.Styles[2].Backwards = true;
    t.Count = 4;
    t.Add1 = 4;
    CheckBackStyles(t);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The box's reader asks the font module for faces, which needs the font database.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([](const ShownDialog&) {});
    ClearProgramOptions();
    fuzz::UseStyleTable(MakeStyles());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const QString rtf = DecodeCp1252(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    // The buffer is kept from input to input, as a window keeps its own.
    static RtfBuf b;
    ReadRTF(b, rtf);
    auto sameLength = [&] {
        return b.StyleStr.size() == b.Text.size() && b.CodeStr.size() == b.Text.size() &&
               b.MarkStr.size() == b.Text.size() && b.CharsetStr.size() == b.Text.size();
    };
    Check(sameLength(), "buffer strings of one length");
    if (flags & 1) {
        ReverseBackRuns(b, false, ProgramStyles());
        Check(b.FlipText.size() == b.Text.size(), "work copy of the buffer's length");
    }
    if (flags & 2) {
        // The entry is kept from input to input, as a window keeps its entry.
        static ParsedEntry parsed;
        if (parsed.GapCounter > 1000) parsed.GapCounter = 0;
        // The buffer is line 1 of the part the flags pick.
        flags & 4 ? RtfBufToVocText(b, ProgramStyles(), parsed, int16_t(flags >> 6), 1, flags & 8)
                  : RtfBufToVocText(b, ProgramStyles(), flags & 8);
        Check(sameLength(), "buffer strings of one length after the conversion");
    }
    DialogSeam::Clear();

    const RtfDocument doc = ParseRtfDocument(rtf);
    Check(!doc.paragraphs.empty(), "a document has a paragraph");
    const QString written = WriteRtfDocument(doc);
    Check(WriteRtfDocument(ParseRtfDocument(written)) == written, "the box's RTF reads back to itself");
    return 0;
}
