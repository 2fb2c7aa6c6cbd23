# Every target's sources, layer by layer, from the bottom up. Each folder of
# src/ is one layer and includes only from the layers listed before it
# (scripts/check-layers.py holds that); the desktop and the web builds take
# the same lists and differ only in the shell.

# The window-platform interface, with the text and colour types it speaks in.
set(RK_PLATFORM_SOURCES
  src/console/platform/ControlKind.cpp
  src/console/platform/Controls.cpp
  src/console/platform/Platform.cpp
  src/console/platform/Speech.cpp
  src/console/platform/Text.cpp)

# The data file and the mech table. Code page 932 comes from the C library on
# the desktop (RK_CP932_ICONV) and from the browser on the page (RK_CP932_BROWSER).
set(RK_MECHDATA_SOURCES
  src/mechdata/DataFileMessage.cpp
  src/mechdata/DataFileText.cpp
  src/mechdata/LoadMechData.cpp
  src/mechdata/MechDataFile.cpp
  src/mechdata/MechLine.cpp
  src/mechdata/NumberReading.cpp)
set(RK_CP932_ICONV src/mechdata/Cp932Iconv.cpp)
set(RK_CP932_BROWSER src/mechdata/Cp932Browser.cpp)

# The record sheet's rules.
set(RK_SHEET_SOURCES
  src/sheet/AmmoCounter.cpp
  src/sheet/ConstructionRules.cpp
  src/sheet/CriticalHits.cpp
  src/sheet/DamageTrack.cpp
  src/sheet/EquipmentCodes.cpp
  src/sheet/EquipmentDecoding.cpp
  src/sheet/RecordSheet.cpp
  src/sheet/RosterCheck.cpp
  src/sheet/SlotCheck.cpp
  src/sheet/SlotTable.cpp)

# The window frmMData: its layout table, the selection lock, the selectors.
set(RK_FORM_SOURCES
  src/console/form/FrmMData.cpp
  src/console/form/Layout.cpp
  src/console/form/SelectionLock.cpp
  src/console/form/SelectorPairing.cpp)

# The three implementations of the window platform.
set(RK_MEMORY_SOURCES
  src/console/platform/memory/MemoryPlatform.cpp)
set(RK_QT_SOURCES
  src/console/platform/qt/QtAccessibleChanges.cpp
  src/console/platform/qt/QtColour.cpp
  src/console/platform/qt/QtControls.cpp
  src/console/platform/qt/QtDropDownList.cpp
  src/console/platform/qt/QtFonts.cpp
  src/console/platform/qt/QtListBox.cpp
  src/console/platform/qt/QtMessageBox.cpp
  src/console/platform/qt/QtPlatform.cpp
  src/console/platform/qt/QtTextLine.cpp
  src/console/platform/qt/QtWindow.cpp
  src/console/platform/qt/QtWindowAccessible.cpp)
set(RK_WEB_SOURCES
  src/console/platform/web/DomCalls.cpp
  src/console/platform/web/WebColour.cpp
  src/console/platform/web/WebControls.cpp
  src/console/platform/web/WebPlatform.cpp)
# The bridge the program's link takes in (an emscripten library), and what
# the page may call of the program.
set(RK_WEB_DOM src/console/platform/web/WebDom.js)
set(RK_WEB_EXPORTS src/console/platform/web/exported_functions.json)
# The page's side of the platform: ES modules, each with its style sheet,
# which the page's bundle takes in (cmake/Web.cmake).
set(RK_WEB_PAGE_MODULES
  src/console/platform/web/ComboBox.css
  src/console/platform/web/ComboBox.js
  src/console/platform/web/DomPlatform.js
  src/console/platform/web/Helpers.js
  src/console/platform/web/ListBox.js
  src/console/platform/web/ListKeys.js
  src/console/platform/web/MessageBox.js
  src/console/platform/web/Quirks.js
  src/console/platform/web/TouchPanel.css
  src/console/platform/web/TouchPanel.js
  src/console/platform/web/VirtualRows.js)

# The page's shell beside its main: the sheet kept for the tab's life, and
# the page's side of that (PageSession.js, linked as a library); its start
# (page.js, the bundle's entry, with its style sheet) and the service worker.
# The record's own text is plain C++ and is tested in both builds.
set(RK_WEB_SHELL_RECORD src/app/web/KeptSheet.cpp)
set(RK_WEB_SHELL_SOURCES ${RK_WEB_SHELL_RECORD} src/app/web/TabKeeper.cpp)
set(RK_WEB_SHELL_SESSION src/app/web/PageSession.js)
set(RK_WEB_SHELL_EXPORTS src/app/web/exported_functions.json)
set(RK_WEB_SHELL_MAIN src/app/web/main.js)
set(RK_WEB_SHELL_MODULES
  src/app/web/page.css
  src/app/web/page.js)
set(RK_WEB_WORKER src/app/web/service-worker.js)

# The roster checker's own parts, beside its main.
set(RK_KOVA_CHECK_SOURCES
  src/app/kova-check/CommandLine.cpp
  src/app/kova-check/TerminalText.cpp)

# Tests. The core's need no window and run in both builds.
set(RK_TEST_SUPPORT_SOURCES
  tests/support/KeyboardGame.cpp
  tests/support/LoadInvariants.cpp
  tests/support/MemoryForm.cpp
  tests/support/MemoryKeyboard.cpp
  tests/support/MemorySheet.cpp
  tests/support/OrdinaryUser.cpp
  tests/support/ScratchFolder.cpp
  tests/support/SheetInvariants.cpp
  tests/support/SheetSession.cpp
  tests/support/WorkedExample.cpp)
set(RK_CORE_TEST_SOURCES
  ${RK_TEST_SUPPORT_SOURCES}
  tests/mechdata/DataFileTextTest.cpp
  tests/mechdata/HostileFileTest.cpp
  tests/mechdata/LoadMechDataTest.cpp
  tests/mechdata/NumberReadingTest.cpp
  tests/sheet/AmmoCounterTest.cpp
  tests/sheet/CriticalHitsTest.cpp
  tests/sheet/DamageTrackTest.cpp
  tests/sheet/EquipmentDecodingTest.cpp
  tests/sheet/HostileEquipmentTest.cpp
  tests/sheet/RecordSheetTest.cpp
  tests/sheet/RosterCheckTest.cpp
  tests/sheet/SheetInvariantsTest.cpp
  tests/sheet/SlotTableTest.cpp
  tests/console/platform/ControlKindTest.cpp
  tests/console/platform/SpeechTest.cpp
  tests/console/platform/TextTest.cpp
  tests/console/form/FuzzCorpusTest.cpp
  tests/console/form/GameTest.cpp
  tests/console/form/LayoutTest.cpp
  tests/console/form/SelectorPairingTest.cpp
  ${RK_WEB_SHELL_RECORD}
  tests/app/web/KeptSheetTest.cpp)
set(RK_KOVA_CHECK_TEST_SOURCES
  tests/app/kova-check/CommandLineTest.cpp
  tests/app/kova-check/KovaCheckRunTest.cpp
  tests/app/kova-check/TerminalTextTest.cpp)

# One contract table, with a driver for each implementation it runs on.
set(RK_CONTRACT_TEST_SOURCES
  tests/console/platform/contract/PlatformContractTest.cpp
  tests/console/platform/contract/MemoryDriver.cpp)
set(RK_QT_CONTRACT_TEST_SOURCES
  tests/console/platform/contract/QtDriver.cpp
  tests/console/platform/contract/QtContractDrivers.cpp)
set(RK_WEB_CONTRACT_TEST_SOURCES
  tests/console/platform/contract/WebDriver.cpp
  tests/console/platform/contract/WebContractDrivers.cpp)

# Qt widgets offscreen: the platform's own widgets, and the program's window.
set(RK_QT_TEST_SUPPORT_SOURCES
  tests/console/platform/qt/Ink.cpp
  tests/console/platform/qt/JapaneseFace.cpp
  tests/console/platform/qt/MostCommonColour.cpp
  tests/console/platform/qt/QtInput.cpp
  tests/console/platform/qt/QtTestMain.cpp
  tests/app/desktop/WindowFixture.cpp)
set(RK_QT_TEST_SOURCES
  ${RK_QT_TEST_SUPPORT_SOURCES}
  tests/console/platform/qt/QtWidgetsTest.cpp
  tests/app/desktop/DataFileUntouchedTest.cpp
  tests/app/desktop/WindowCaptionTest.cpp
  tests/app/desktop/WindowInertControlsTest.cpp
  tests/app/desktop/WindowStatusLinesTest.cpp
  tests/app/desktop/WindowTabOrderTest.cpp
  tests/app/desktop/WindowTest.cpp)

# What is built into the browser tests' page beside the contract table.
set(RK_BROWSER_TEST_SOURCES
  tests/mechdata/DataFileTextTest.cpp
  tests/web/site/BrowserTestMain.cpp)
