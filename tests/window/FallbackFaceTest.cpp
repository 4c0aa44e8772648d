// The window on a machine without its face: the substitute that stands in
// still fits the layout.
#include <QFontInfo>

#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

class FallbackFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void theSubstituteFits() {
    auto form = ShowWindow();
    const QString face = QFontInfo(form->Label4->font()).family();
    QVERIFY2(face != "DejaVu Sans Condensed", "the face was not hidden");
    const QStringList faults = WhatDoesNotFit(*form);
    QVERIFY2(faults.isEmpty(), qPrintable(face + ": " + faults.join("; ")));
    qInfo("substitute %s, line height %d", qPrintable(face), form->Label4->height());
  }
};

VELMORA_WINDOW_TEST_MAIN(FallbackFaceTest)
#include "FallbackFaceTest.moc"
