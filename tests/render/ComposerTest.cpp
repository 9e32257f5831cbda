#include "ComposeFixture.h"

#include "core/OptKeys.h"
#include "render/composer/Template.h"

using namespace composetest;

namespace {

const QString kWords = "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999";

TEST_F(ComposeTest, Smoke) {
    Compose(Entry("<lin>Haus</lin><lin><sep>, </sep>Dach</lin>"), Tpl(kWords));
    EXPECT_EQ(Texts(), QStringList({"Haus", ", ", "Dach"}));
}

}  // namespace
