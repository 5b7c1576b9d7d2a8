<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
