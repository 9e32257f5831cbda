// SpellWrong.dat: the rules of the misspelling generator.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"
#include "platform/RunTimeError.h"

void LoadSpellWrong(SpellWrongTable& spell) {
    RunCfgLoader("SpellWrong.dat", "modMain.LoadSpellWrong", [&](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        const int16_t nLang = in.Int();
        const int16_t nGroup = in.Int();
        const int32_t nRule = in.Long();
        // Every language brings its name and two numbers per group, so the sizes
        // are checked against the file before the tables are made.
        CheckCfgCount(int64_t(nLang) + 1, 1, f);
        CheckCfgCount(int64_t(nGroup) + 1, 1, f);
        CheckCfgCount((int64_t(nLang) + 1) * (int64_t(nGroup) + 1), 1, f);
        CheckCfgCount(int64_t(nRule) + 1, 1, f);

        const size_t langs = size_t(nLang) + 1, groups = size_t(nGroup) + 1, rules = size_t(nRule) + 1;
        spell.LangNames.assign(langs, QString());
        spell.RuleFirst.assign(langs, std::vector<int16_t>(groups, 0));
        spell.RuleLast.assign(langs, std::vector<int16_t>(groups, 0));
        spell.RuleFrom.assign(rules, QString());
        spell.RuleTo.assign(rules, QString());
        spell.LangMax = nLang;
        spell.GroupMax = nGroup;
        spell.RuleMax = nRule;

        for (size_t i = 0; i < langs; ++i) {
            spell.LangNames[i] = f.Text();
            for (size_t j = 0; j < groups; ++j) {
                const int16_t first = in.Int();
                const int16_t last = in.Int();
                spell.RuleFirst[i][j] = first;
                spell.RuleLast[i][j] = last;
                // A rule lands at its own number, which must lie in the table.
                for (int32_t r = first; r <= last; ++r) {
                    if (r < 0 || r > nRule) RaiseError(errSubscriptOutOfRange, QString::number(r));
                    spell.RuleFrom[size_t(r)] = f.Text();
                    spell.RuleTo[size_t(r)] = f.Text();
                }
            }
        }
    });
}
