<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>oczyszczona nazwa %1 zawiera '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>brak wolnej nazwy wśród pierwszych %1 propozycji dla %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>nowa nazwa %1 miałaby długość w bajtach: %2; ten system plików przyjmuje najwyżej %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>osadzony bajt zerowy</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>inny element ma teraz tę nazwę; %1 nie został przywrócony</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>nie udało się potwierdzić, że to przemianowany element; %1 nie został przywrócony</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>poprzednia nazwa %1 jest teraz zajęta</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>Folder został przeniesiony lub zastąpiony po zmianie nazw; nie przywrócono żadnej nazwy.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>punkt montowania: skanowanie nie wychodzi poza jeden system plików</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>ten sam folder co jeden z folderów, które go zawierają</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>nie ma go już pod tą nazwą</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>przeniesiony ze swojego miejsca w drzewie, gdy skanowanie było w nim; nic więcej nie jest w nim robione</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>nie przeszukano: to już nie jest folder znaleziony podczas skanowania</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>przeniesiony lub zastąpiony podczas skanowania; nic więcej nie jest robione w nim ani w folderach, które go zawierają</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Zmieniono nazwę: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Przywrócono: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>BŁĄD: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>BŁĄD OCZYSZCZANIA: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>BŁĄD PODGLĄDU dla %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Nie przeszukano: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Zatrzymano. Elementy: %1 z %2.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Zatrzymano podczas odczytu folderu. Odczytane elementy: %1.</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Zatrzymano. Przetworzone elementy: %1.</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Pominięto: %Ln element</numerusform>
                <numerusform>Pominięto: %Ln elementy</numerusform>
                <numerusform>Pominięto: %Ln elementów</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- Zmieniono nazwę %n pliku. Błędy: %1 ---</numerusform>
                <numerusform>--- Zmieniono nazwy %n plików. Błędy: %1 ---</numerusform>
                <numerusform>--- Zmieniono nazwy %n plików. Błędy: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- Przywrócono %n plik. Błędy: %1 ---</numerusform>
                <numerusform>--- Przywrócono %n pliki. Błędy: %1 ---</numerusform>
                <numerusform>--- Przywrócono %n plików. Błędy: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Brak folderu</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Najpierw wybierz folder.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Nie można odczytać folderu:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Nie można cofnąć zmian nazw w:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>nie można go odróżnić od elementu utworzonego po zmianie nazw; %1 nie został przywrócony</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>element utworzony po zmianie nazw ma teraz tę nazwę; %1 nie został przywrócony</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>zmienił się po zmianie nazw i może być innym elementem; %1 nie został przywrócony</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>folder został przeniesiony lub zastąpiony po zmianie nazw; jego zmiany nazw nie zostały cofnięte</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Ta zmiana nazw została już cofnięta.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Nie można zapisać dziennika zmian nazw (%1); tę zmianę nazw można cofnąć tylko, dopóki okno jest otwarte.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>Dziennik zmian nazw nie może odnotować tego cofnięcia (%1); cofnięcie tej zmiany nazw może zostać zaproponowane ponownie.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>cofnięcie nie przetrwa zamknięcia okna</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>w tym folderze trwa zmiana nazw lub cofanie; spróbuj ponownie, gdy się zakończy</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Ta zmiana nazw została przerwana; cofane są zmiany zachowane w jej dzienniku.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Nie można odczytać dziennika zmian nazw (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>Dziennik zmian nazw %1 nie jest zwykłym plikiem.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Nie można odczytać dziennika zmian nazw %1 w wierszu %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Usunięte stare dzienniki zmian nazw: %1. Zachowywana jest najnowsza zmiana każdego folderu i 50 najnowszych z ostatnich 30 dni.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; nic więcej nie jest robione w nim ani w folderach, które go zawierają</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>OSTRZEŻENIE: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (nie wliczono do podsumowania)</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>„%1”</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>bajty spoza UTF-8 odczytane jako Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>bajty spoza UTF-8: Windows ich nie przyjmie</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>zastąpiono %1: Windows go nie przyjmie</numerusform>
                <numerusform>zastąpiono %1: Windows ich nie przyjmie</numerusform>
                <numerusform>zastąpiono %1: Windows ich nie przyjmie</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows nie przyjmie %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>usunięto znak sterujący %1</numerusform>
                <numerusform>usunięto znaki sterujące %1</numerusform>
                <numerusform>usunięto znaki sterujące %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows nie przyjmie znaku sterującego %1</numerusform>
                <numerusform>Windows nie przyjmie znaków sterujących %1</numerusform>
                <numerusform>Windows nie przyjmie znaków sterujących %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>usunięto kropki i spacje na końcu: Windows ich nie przyjmie</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows nie przyjmie nazwy kończącej się kropką lub spacją</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>usunięto spacje na początku: OneDrive ich nie przyjmie</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive nie przyjmie nazwy zaczynającej się spacją</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nic nie zostało: nadano nazwę „untitled”</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>„_vti_” zmieniono na „-vti-”: OneDrive tego nie przyjmie</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive nie przyjmie „_vti_” w nazwie</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>skrócono: %1 jednostek UTF-16, Windows przyjmie 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>dłuższa niż 255 jednostek UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows uważa %1 za urządzenie: dodano „_”</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows uważa %1 za urządzenie</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows uważa to za %1: ponumerowano (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows uważa to za %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>ścieżka o %1 znaków za długa w miejscu docelowym: skrócono nazwy na niej</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>ścieżka o %1 znaków za długa w miejscu docelowym: skróć folder nadrzędny</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive nigdy nie synchronizuje .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive nigdy nie synchronizuje desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive nigdy nie synchronizuje nazw zaczynających się od ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 nie pomieści pliku 4 GiB lub większego (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 nie pomieści dowiązań symbolicznych</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>odrzucone</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one entry.</extracomment>
            <translation>; </translation>
        </message>
    </context>
    <context>
        <name>WhyText</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a rule acted on, between quotation marks.</extracomment>
            <translation>„%1”</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>ujednolicono znak zgodności (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>złożono litery i akcenty</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>usunięto znak sterujący %1</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>usunięto znaki sterujące %1</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>zastąpiono %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>uproszczono cudzysłowy typograficzne</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>uporządkowano odstępy</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>usunięto początkowe łączniki</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>usunięto końcowe kropki</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>usunięto końcowe spacje</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>połączono podwójne łączniki</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>połączono powtórzone kropki</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nic nie zostało: nadano nazwę „untitled”</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>skrócono do %1 znaków</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Bez zmiany nazwy: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>nazwa zajęta (różni się tylko wielkością liter): dodano numer (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>nazwa zajęta: dodano numer (%1)</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one row.</extracomment>
            <translation>; </translation>
        </message>
        <message>
            <source>‹%1›</source>
            <extracomment>A character named within a text, as in "a‹tab›b".</extracomment>
            <translation>‹%1›</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>%1 is a character such as the no-break space, %2 what it became.</extracomment>
            <translation>%1 → %2</translation>
        </message>
    </context>
    <context>
        <name>WindowAccessibility</name>
        <message>
            <source>Horizontal scrolling</source>
            <translation>Przewijanie poziome</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Przewijanie pionowe</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>Po&amp;dgląd</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Zmień nazwy</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>&amp;Cofnij zmianę nazw</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Wyczyść</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>&amp;Kopiuj cały dziennik</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Podgląd</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Zmień nazwy</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Cofnij zmianę nazw</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Przywraca poprzednie nazwy po ostatniej zmianie nazw, w folderze, w którym ją wykonano</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Kopiuj cały dziennik</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Działania i stan</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>Za&amp;trzymaj</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Skopiowano</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>Dziennik jest pusty.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Skopiowano cały dziennik do schowka.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>BŁĄD: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>&amp;Zaznacz wszystkie</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>&amp;Odznacz wszystkie</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Wszystkie pliki są w porządku</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nazwy plików do oczyszczenia</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nowa nazwa</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Powód</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[NIECZYTELNE] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(pominięty: zachowuje nazwę)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Zmiana nazwy nie powiodła się: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Nazwa zawiera: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Elementy i dziennik</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Elementy wymagające poprawy</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nazwy plików do oczyszczenia</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Elementy wybranego folderu, których nazwy wymagają poprawy</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Dziennik zmian nazw</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Jeden wiersz na każdy element o zmienionej nazwie lub błąd, potem podsumowanie; tylko do odczytu</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>BŁĄD: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Wszystkie pliki są w porządku</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln element wymaga poprawy</numerusform>
                <numerusform>%Ln elementy wymagają poprawy</numerusform>
                <numerusform>%Ln elementów wymaga poprawy</numerusform>
            </translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>The status line: how many entries need a fix, then how many the destination will still refuse.</extracomment>
            <translation>%1; %2</translation>
        </message>
        <message numerus="yes">
            <source>%Ln that Windows will still refuse</source>
            <translation>
                <numerusform>%Ln, którego Windows nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których Windows nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których Windows nadal nie przyjmie</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln, którego FAT32 nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których FAT32 nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których FAT32 nadal nie przyjmie</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln, którego OneDrive nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których OneDrive nadal nie przyjmie</numerusform>
                <numerusform>%Ln, których OneDrive nadal nie przyjmie</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stan</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Skanowanie… elementy: %1</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Zmiana nazw… elementy: %1</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Przywracanie… elementy: %1</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Skanowanie… %1 z %2 elementów</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Zmiana nazw… %1 z %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Przywracanie… %1 z %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>Wybrany &amp;folder:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Wybrany folder</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Ścieżka folderu, w którym nazwy elementów są sprawdzane i zmieniane</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Przeglądaj</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Przeglądaj</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>&amp;Uwzględnij podfoldery</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Uwzględnij podfoldery</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Wyświetla i zmienia nazwy elementów także we wszystkich folderach poniżej wybranego</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>&amp;Miejsce docelowe:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Tylko reguły czyszczenia</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>Komputer lub dysk z Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>Pendrive lub karta pamięci (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive lub SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Miejsce docelowe</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Dokąd trafiają pliki: to, co jest tam odrzucane, zostaje poprawione lub, gdy się nie da, pokazane</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>Folder doc&amp;elowy:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Kopia\Zdjęcia</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Folder docelowy</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>Folder, do którego trafiają pozycje, zapisany tak jak w miejscu docelowym; puste: D:\ i nazwa wybranego folderu</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Zmień tylko to, co jest od&amp;rzucane</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Zmień tylko to, co jest odrzucane</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Zamiast reguł czyszczenia zmień tylko to, co odrzuca miejsce docelowe</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>tabulator</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>znak nowego wiersza</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>powrót karetki</translation>
        </message>
        <message>
            <source>space</source>
            <translation>spacja</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>twarda spacja</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>miękki łącznik</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>spacja półfiretowa</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>spacja firetowa</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>wąska spacja</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>spacja o zerowej szerokości</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>rozłącznik zerowej szerokości</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>łącznik zerowej szerokości</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>znacznik od lewej do prawej</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>znacznik od prawej do lewej</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>osadzenie od lewej do prawej</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>osadzenie od prawej do lewej</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>koniec formatowania kierunku</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>wymuszenie od lewej do prawej</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>wymuszenie od prawej do lewej</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>wąska twarda spacja</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>łącznik wyrazów</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>izolacja od lewej do prawej</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>izolacja od prawej do lewej</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>izolacja według pierwszego silnego znaku</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>koniec izolacji kierunku</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>spacja ideograficzna</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>twarda spacja o zerowej szerokości</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the names of characters in a list.</extracomment>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>velmora::ErrorJump</name>
        <message>
            <source>Selects the next error line of the log (F8; Shift+F8: the one before)</source>
            <extracomment>The tooltip of the button beside the log that selects its next error line.</extracomment>
            <translation>Zaznacza następny wiersz błędu w dzienniku (F8; Shift+F8: poprzedni)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Następny &amp;błąd z %Ln</numerusform>
                <numerusform>Następny &amp;błąd z %Ln</numerusform>
                <numerusform>Następny &amp;błąd z %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Ta lista pokazuje inny folder. Naciśnij Podgląd, aby wyświetlić ten folder.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Cofnij %Ln zmianę nazwy w %1</numerusform>
                <numerusform>Cofnij %Ln zmiany nazw w %1</numerusform>
                <numerusform>Cofnij %Ln zmian nazw w %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
