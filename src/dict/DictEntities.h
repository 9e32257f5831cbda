#pragma once
// Character entities of the dictionary files: "&" name ";". The four ISO 8879 sets
// (ISOlat1, ISOlat2, ISOnum, ISOpub) stand in code, followed by the window's two
// small tables. Replacements are text in the Windows-1252 character set; names
// that have no character there give "?".
#include <QString>

// Each returns the replacement of an entity name (without "&" and ";") in its set,
// or "" when the set does not know the name. Names compare exactly.
QString ReplaceIsoLatin1(const QString& name);
QString ReplaceIsoLatin2(const QString& name);
QString ReplaceIsoNum(const QString& name);
QString ReplaceIsoPub(const QString& name);
// "==" for "equiv", else "" (ReplaceEquivEntity in the first half of the window).
QString EquivEntity(const QString& name);
// "~", "pop", "fam", "€" for the label entities, else "" (ReplaceLabelEntities).
QString MarkEntities(const QString& name);

// The text with every entity reference replaced. Unless noPrepass: "&amp;" becomes
// "&" and "&box;" becomes "reg" first. A name no table knows gives character 129
// ("d" gives nothing), or with dropUnknown the reference is removed (an unknown
// "&box;" takes one blank before it along).
QString ReplaceEntities(const QString& text, bool dropUnknown, bool noPrepass);

// The comparable headword of an SGML lemma's content (SgmlHeadwordKey): the
// pos.in, gram.in and meta parts and all tags removed, brackets and marks dropped,
// entities replaced, ";" and "," removed, trimmed.
QString SgmlHeadword(const QString& lemmaContent);
