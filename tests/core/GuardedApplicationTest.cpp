// A run-time error escaping a real event handler is shown in the run-time error
// message, and the program goes on with the next event.
#include "core/text/ErrorTexts.h"
#include "core/window/GuardedApplication.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST(GuardedApplication, ARunTimeErrorFromAnEventHandlerIsShownAndTheProgramGoesOn) {
    ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
    QPushButton button(QStringLiteral("Weiter"));
    QLineEdit typed;
    typed.setText(QStringLiteral("amicus"));
    int raise = 0, clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (raise != 0) RaiseError(raise, QStringLiteral("Cicero.tro"));
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    for (const int number : {int(errOverflow), int(errFileNotFound)}) {
        SCOPED_TRACE(number);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        raise = number;
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_EQ(DialogSeam::Shown()[0].text,
                  QStringLiteral("Laufzeitfehler '%1':\r\n\r\n").arg(number) + ErrorDescription(number));
    }
    EXPECT_EQ(ErrorDescription(errOverflow), QStringLiteral("Überlauf"));
    // The next click is handled as usual, and what was typed is untouched.
    raise = 0;
    DialogSeam::Clear();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(typed.text(), QStringLiteral("amicus"));
}

}  // namespace
