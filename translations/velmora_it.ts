<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LogWords</name>
    <message>
        <source>clean name %1 contains &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name among the first %1 candidates for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embedded null byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another entry has this name now; %1 is not restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old name %1 is taken now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mount point: the walk stays on one mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same folder as one that holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not entered: it is no longer the folder the walk found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed: %1  →  %2</source>
        <extracomment>A log line: the entry&apos;s old name, then its new one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored: %1  →  %2</source>
        <extracomment>A log line of Undo Rename: the entry&apos;s name, then the old name it got back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: %1 (%2)</source>
        <extracomment>A log line: the entry, then why it failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SANITIZE ERROR: %1 (%2)</source>
        <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIEW ERROR on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not entered: %1 (%2)</source>
        <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped while listing the folder, after %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Left out: %Ln entries</source>
        <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--- %n Files Renamed. Errors: %1 ---</source>
        <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--- %n Files Restored. Errors: %1 ---</source>
        <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot undo the renames in:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhyText</name>
    <message>
        <source>‘%1’</source>
        <extracomment>A character a rule acted on, between quotation marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the characters of a list, as in &quot;‘:’, ‘?’&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compatibility form folded (%1 → %2)</source>
        <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letters and accents composed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control character %1 removed</source>
        <extracomment>%1 is a code point such as U+0009.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control characters %1 removed</source>
        <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typographic quotes straightened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacing tidied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leading hyphens removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trailing dots removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trailing spaces removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double hyphens joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated dots joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing left: named ‘untitled’</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortened to %1 characters</source>
        <extracomment>%1 is the length cap, 240.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name taken by case: numbered (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name taken: numbered (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the reasons of one row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Scanning… %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming… %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring… %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning… %1 of %2 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming… %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring… %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected &amp;folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy All Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions and status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries and log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries that need a fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include sub-folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also list and rename the entries of every folder below the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path of the folder whose entry names are checked and renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames back what the last rename pass renamed, in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filenames Requiring Sanitization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries of the selected folder whose names need a fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line per renamed entry or error, then a summary; read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries need a fix</source>
        <extracomment>The status line after a preview; %Ln is the number in the user&apos;s locale.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire log copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::NeedsFixList</name>
    <message>
        <source>&amp;Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::NeedsFixModel</name>
    <message>
        <source>All files OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filenames Requiring Sanitization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
