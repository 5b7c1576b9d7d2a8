<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>очищенное имя %1 содержит '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>нет свободного имени среди первых %1 вариантов для %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>длина нового имени %1 в байтах: %2; эта файловая система допускает не более %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>встроенный нулевой байт</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>теперь это имя занято другим элементом; %1 не восстанавливается</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>не удалось подтвердить, что это переименованный элемент; %1 не восстанавливается</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>прежнее имя %1 теперь занято</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>После переименования папка была перемещена или заменена; прежние имена не возвращены.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>точка монтирования: обход не выходит за пределы одной файловой системы</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>та же папка, что и одна из содержащих её папок</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>больше не существует под этим именем</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>перемещена со своего места в дереве, пока обход был в ней; в ней больше ничего не делается</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>не просмотрена: это уже не та папка, которую нашёл обход</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>перемещена или заменена во время обхода; в ней и в содержащих её папках больше ничего не делается</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Переименовано: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Восстановлено: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>ОШИБКА: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>ОШИБКА ОЧИСТКИ: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>ОШИБКА ПРЕДПРОСМОТРА для %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Не просмотрена: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Остановлено. Элементов: %1 из %2.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Остановлено при чтении папки. Прочитано элементов: %1.</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Остановлено. Обработано элементов: %1.</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Пропущено: %Ln элемент</numerusform>
                <numerusform>Пропущено: %Ln элемента</numerusform>
                <numerusform>Пропущено: %Ln элементов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- Переименован %n файл. Ошибок: %1 ---</numerusform>
                <numerusform>--- Переименовано %n файла. Ошибок: %1 ---</numerusform>
                <numerusform>--- Переименовано %n файлов. Ошибок: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- Восстановлен %n файл. Ошибок: %1 ---</numerusform>
                <numerusform>--- Восстановлено %n файла. Ошибок: %1 ---</numerusform>
                <numerusform>--- Восстановлено %n файлов. Ошибок: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Папка не выбрана</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Сначала выберите папку.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Не удаётся прочитать папку:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Не удаётся отменить переименование в папке:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>его не отличить от элемента, созданного после переименования; %1 не восстанавливается</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>теперь это имя у элемента, созданного после переименования; %1 не восстанавливается</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>он изменился после переименования и может быть другим элементом; %1 не восстанавливается</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>после переименования папка была перемещена или заменена; переименования в ней не отменяются</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Это переименование уже отменено.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Не удаётся записать журнал переименований (%1); отменить это переименование можно, только пока окно открыто.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>Не удаётся отметить эту отмену в журнале переименований (%1); отмена этого переименования может быть предложена снова.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>отмена будет возможна, только пока открыто окно</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>в этой папке сейчас идёт переименование или отмена; повторите попытку, когда оно завершится</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Это переименование было прервано; отменяются переименования, сохранённые в его журнале.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Не удаётся прочитать журнал переименований (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>Журнал переименований %1 не является обычным файлом.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Не удаётся прочитать журнал переименований %1 в строке %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Удалено старых журналов переименований: %1. Хранятся последнее переименование каждой папки и 50 последних за 30 дней.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; в ней и в содержащих её папках больше ничего не делается</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>ПРЕДУПРЕЖДЕНИЕ: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (не учтено в итоге)</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>«%1»</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>байты не в UTF-8 прочитаны как Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>байты не в UTF-8: Windows их не принимает</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 заменён: Windows его не принимает</numerusform>
                <numerusform>%1 заменены: Windows их не принимает</numerusform>
                <numerusform>%1 заменены: Windows их не принимает</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows не принимает %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>управляющий символ %1 удалён</numerusform>
                <numerusform>управляющие символы %1 удалены</numerusform>
                <numerusform>управляющие символы %1 удалены</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows не принимает управляющий символ %1</numerusform>
                <numerusform>Windows не принимает управляющие символы %1</numerusform>
                <numerusform>Windows не принимает управляющие символы %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>точки и пробелы в конце удалены: Windows их не принимает</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows не принимает имя, оканчивающееся точкой или пробелом</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>пробелы в начале удалены: OneDrive их не принимает</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive не принимает имя, начинающееся с пробела</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>ничего не осталось: дано имя «untitled»</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>«_vti_» заменено на «-vti-»: OneDrive его не принимает</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive не принимает «_vti_» в имени</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>сокращено: %1 единиц UTF-16, Windows принимает 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>длиннее 255 единиц UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows принимает %1 за устройство: добавлено «_»</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows принимает %1 за устройство</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows принимает это за %1: пронумеровано (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows принимает это за %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>путь длиннее на %1 символов в месте назначения: имена на нём сокращены</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>путь длиннее на %1 символов в месте назначения: сократите папку выше</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive никогда не синхронизирует .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive никогда не синхронизирует desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive никогда не синхронизирует имена, начинающиеся с ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 не вмещает файлы от 4 ГиБ (%1 ГиБ)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 не вмещает символические ссылки</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>не принимается</translation>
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
            <translation>«%1»</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>заменена форма совместимости (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>буквы и диакритические знаки объединены</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>удалён управляющий символ %1</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>удалены управляющие символы %1</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>заменено: %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>типографские кавычки заменены прямыми</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>пробелы упорядочены</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>удалены начальные дефисы</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>удалены конечные точки</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>удалены конечные пробелы</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>двойные дефисы объединены</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>повторяющиеся точки объединены</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>ничего не осталось: дано имя «untitled»</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>сокращено до %1 символов</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Не переименовано: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>имя занято (отличие только в регистре): добавлен номер (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>имя занято: добавлен номер (%1)</translation>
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
            <translation>Горизонтальная прокрутка</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Вертикальная прокрутка</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>П&amp;редпросмотр</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>Пере&amp;именовать</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>Отме&amp;нить переименование</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>О&amp;чистить</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>&amp;Копировать весь журнал</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Отменить переименование</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Возвращает прежние имена, изменённые последним переименованием, в его папке</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Копировать весь журнал</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Действия и состояние</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>О&amp;становить</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Скопировано</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>Журнал пуст.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Весь журнал скопирован в буфер обмена.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ОШИБКА: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>&amp;Отметить все</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>&amp;Снять все отметки</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Все файлы в порядке</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Имена файлов, требующие очистки</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Новое имя</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Причина</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[НЕЧИТАЕМО] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(пропущен: сохраняет имя)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Не удалось переименовать: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Имя содержит: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Элементы и журнал</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Элементы, требующие исправления</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Имена файлов, требующие очистки</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Элементы выбранной папки, имена которых требуют исправления</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Журнал переименования</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>По строке на каждый переименованный элемент или ошибку, затем итог; только для чтения</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ОШИБКА: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Все файлы в порядке</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln элемент требует исправления</numerusform>
                <numerusform>%Ln элемента требуют исправления</numerusform>
                <numerusform>%Ln элементов требуют исправления</numerusform>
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
                <numerusform>%Ln, который Windows всё равно не примет</numerusform>
                <numerusform>%Ln, которые Windows всё равно не примет</numerusform>
                <numerusform>%Ln, которые Windows всё равно не примет</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln, который FAT32 всё равно не примет</numerusform>
                <numerusform>%Ln, которые FAT32 всё равно не примет</numerusform>
                <numerusform>%Ln, которые FAT32 всё равно не примет</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln, который OneDrive всё равно не примет</numerusform>
                <numerusform>%Ln, которые OneDrive всё равно не примет</numerusform>
                <numerusform>%Ln, которые OneDrive всё равно не примет</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Сканирование… элементов: %1</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Переименование… элементов: %1</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Восстановление… элементов: %1</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Сканирование… %1 из %2</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Переименование… %1 из %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Восстановление… %1 из %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Папка</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>Выбранная &amp;папка:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Выбранная папка</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Путь к папке, имена элементов которой проверяются и переименовываются</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Обзор</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>&amp;Включая вложенные папки</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Включая вложенные папки</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Также показать и переименовать элементы всех папок внутри выбранной</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>&amp;Место назначения:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Только правила очистки</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>ПК или диск Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>USB-флешка или карта памяти (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive или SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Место назначения</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Куда идут файлы: то, что там не принимается, исправляется или, если это невозможно, показывается</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>Папк&amp;а назначения:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Backup\Photos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Папка назначения</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>Папка, в которую попадут элементы, в записи места назначения; если пусто — D:\ и имя выбранной папки</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Менять только &amp;то, что там не примут</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Менять только то, что там не примут</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Вместо правил очистки менять только то, что не принимает место назначения</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>табуляция</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>перевод строки</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>возврат каретки</translation>
        </message>
        <message>
            <source>space</source>
            <translation>пробел</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>неразрывный пробел</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>мягкий перенос</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>пробел шириной в полукегельную</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>пробел шириной в кегельную</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>тонкий пробел</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>пробел нулевой ширины</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>разъединитель нулевой ширины</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>соединитель нулевой ширины</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>метка слева направо</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>метка справа налево</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>встраивание слева направо</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>встраивание справа налево</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>конец направленного форматирования</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>принудительно слева направо</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>принудительно справа налево</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>узкий неразрывный пробел</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>соединитель слов</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>изоляция слева направо</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>изоляция справа налево</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>изоляция по первому сильному символу</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>конец направленной изоляции</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>идеографический пробел</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>неразрывный пробел нулевой ширины</translation>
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
            <translation>Выделяет следующую строку ошибки в журнале (F8; Shift+F8: предыдущую)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Следующая &amp;ошибка из %Ln</numerusform>
                <numerusform>Следующая &amp;ошибка из %Ln</numerusform>
                <numerusform>Следующая &amp;ошибка из %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Этот список показывает другую папку. Нажмите «Предпросмотр», чтобы показать эту папку.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Отменить %Ln переименование в %1</numerusform>
                <numerusform>Отменить %Ln переименования в %1</numerusform>
                <numerusform>Отменить %Ln переименований в %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
