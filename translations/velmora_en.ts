<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>LogWords</name>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Left out: %Ln entry</numerusform>
                <numerusform>Left out: %Ln entries</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n Files Renamed. Errors: %1 ---</numerusform>
                <numerusform>--- %n Files Renamed. Errors: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n Files Restored. Errors: %1 ---</numerusform>
                <numerusform>--- %n Files Restored. Errors: %1 ---</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 replaced: Windows refuses it</numerusform>
                <numerusform>%1 replaced: Windows refuses them</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>control character %1 removed</numerusform>
                <numerusform>control characters %1 removed</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows refuses control character %1</numerusform>
                <numerusform>Windows refuses control characters %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln entry needs a fix</numerusform>
                <numerusform>%Ln entries need a fix</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that Windows will still refuse</source>
            <translation>
                <numerusform>%Ln that Windows will still refuse</numerusform>
                <numerusform>%Ln that Windows will still refuse</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln that FAT32 will still refuse</numerusform>
                <numerusform>%Ln that FAT32 will still refuse</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln that OneDrive will still refuse</numerusform>
                <numerusform>%Ln that OneDrive will still refuse</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ErrorJump</name>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Next &amp;error of %Ln</numerusform>
                <numerusform>Next &amp;error of %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Undo %Ln rename in %1</numerusform>
                <numerusform>Undo %Ln renames in %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
