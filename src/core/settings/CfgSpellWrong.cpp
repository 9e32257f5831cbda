// SpellWrong.dat: the rules of the misspelling generator.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"
#include "platform/RunTimeError.h"

std::vector<QString> gSpellLangNames;
std::vector<std::vector<int16_t>> gSpellRuleFirst;
std::vector<std::vector<int16_t>> gSpellRuleLast;
std::vector<QString> gSpellRuleFrom;
std::vector<QString> gSpellRuleTo;
int16_t gSpellLangMax = 0;
int16_t gSpellGroupMax = 0;
int32_t gSpellRuleMax = 0;

void LoadSpellWrong() {
    RunCfgLoader("SpellWrong.dat", "modMain.LoadSpellWrong", [](CfgFile& f) {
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
        gSpellLangNames.assign(langs, QString());
        gSpellRuleFirst.assign(langs, std::vector<int16_t>(groups, 0));
        gSpellRuleLast.assign(langs, std::vector<int16_t>(groups, 0));
        gSpellRuleFrom.assign(rules, QString());
        gSpellRuleTo.assign(rules, QString());
        gSpellLangMax = nLang;
        gSpellGroupMax = nGroup;
        gSpellRuleMax = nRule;

        for (size_t i = 0; i < langs; ++i) {
            gSpellLangNames[i] = f.Text();
            for (size_t j = 0; j < groups; ++j) {
                const int16_t first = in.Int();
                const int16_t last = in.Int();
                gSpellRuleFirst[i][j] = first;
                gSpellRuleLast[i][j] = last;
                // A rule lands at its own number, which must lie in the table.
                for (int32_t r = first; r <= last; ++r) {
                    if (r < 0 || r > nRule) RaiseError(errSubscriptOutOfRange, QString::number(r));
                    gSpellRuleFrom[size_t(r)] = f.Text();
                    gSpellRuleTo[size_t(r)] = f.Text();
                }
            }
        }
    });
}
