#include "StyleEditFixture.h"

#include "render/styleedit/StyleEditRules.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"

void StyleEditFixture::SaveStylesToDbOfOpenFile() {
    SaveStylesToDB(CurrentVocFile().Db, CurrentVocFile().Db.Name(), ProgramStyles());
}

int StyleEditFixture::RowOfStyleForTest(const StyleTable& shown, int32_t style) { return RowOfStyle(shown, style); }

void StyleEditFixture::LoadStylesFromDBPath(const QString& path) {
    DbDatabase db = DbOpenDatabase(path, false, true);
    LoadStylesFromDB(db, path, ProgramStyles());
    db.Close();
}
