#pragma once

class QCoreApplication;

namespace velmora {

// Loads the window's texts and Qt's own (standard buttons and dialogs) in the
// first of the user's languages (QLocale::uiLanguages) that has them. In the
// C locale, or a language without a translation, the texts stay English.
void load_translations(QCoreApplication& application);

}  // namespace velmora
