#include "print/VocSource.h"

#include "core/settings/OptKeys.h"
#include "core/text/ValueHelpers.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

VocSource::VocSource(OpenVocFile& file) : db_(file.Db) {
    rs_ = db_.OpenTable(kVocTable);
    rs_.SetIndex(GetIdFieldName(kVocTable));
    // Only names of the table's own fields are read.
    const QString f1 = file.Opts().Str(Opt_LangName1), f2 = file.Opts().Str(Opt_LangName2);
    col1_ = f1.isEmpty() ? -1 : rs_.FieldIndex(f1);
    col2_ = f2.isEmpty() ? -1 : rs_.FieldIndex(f2);
}

VocSource::~VocSource() {
    if (rs_.IsOpen()) rs_.Close();
}

bool VocSource::Seek(int32_t nr) {
    if (nr <= 0) return false;
    rs_.Seek(QStringLiteral("="), DbValue(int64_t(nr)));
    return !rs_.NoMatch();
}

QString VocSource::Side(int16_t side) const {
    const int col = side == 1 ? col1_ : col2_;
    return col < 0 ? QString() : NullToStr(rs_.Value(col));
}
