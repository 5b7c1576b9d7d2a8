<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>清理后的名称 %1 包含 '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>%2 的前 %1 个候选名称中没有可用的名称</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>新名称 %1 将长达 %2 字节；此文件系统最多允许 %3 字节</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>包含空字节</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>此名称现已被另一个项目使用；不恢复 %1</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>无法确认它是被重命名的项目；不恢复 %1</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>旧名称 %1 现已被占用</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>重命名之后文件夹已被移动或替换；未恢复任何名称。</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>挂载点：遍历不会跨越文件系统</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>与包含它的某个文件夹是同一文件夹</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>已不在此名称下</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>遍历在其中时被移出了它在树中的位置；不再处理其中的内容</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>未进入：它已不是遍历时找到的文件夹</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>遍历期间被移动或替换；不再处理其中的内容及包含它的文件夹</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>已重命名：%1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>已恢复：%1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>错误：%1（%2）</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>清理错误：%1（%2）</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>预览错误（%1）：%2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>未进入：%1（%2）</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>已停止，已处理 %1/%2 个项目。</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>读取文件夹时已停止，已读取 %1 个项目。</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>已停止，已处理 %1 个项目。</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>已排除：%Ln 个项目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- 已重命名 %n 个文件。错误：%1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- 已恢复 %n 个文件。错误：%1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>未选择文件夹</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>请先选择一个文件夹。</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>无法读取文件夹：</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>无法撤销以下文件夹中的重命名：</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>无法与重命名之后创建的项目区分；不恢复 %1</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>重命名之后创建的项目现在使用此名称；不恢复 %1</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>重命名之后已被更改，可能是另一个项目；不恢复 %1</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>重命名之后文件夹已被移动或替换；不撤销其中的重命名</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>此次重命名已被撤销。</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>无法写入重命名记录（%1）；只能在窗口打开期间撤销此次重命名。</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>重命名记录无法记下此次撤销（%1）；此次重命名可能会再次显示为可撤销。</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>撤销将无法在窗口关闭后保留</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>此文件夹中正在进行重命名或撤销；请在其结束后重试</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>此次重命名被中断；将撤销其记录中保存的重命名。</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>无法读取重命名记录 (%1)。</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>重命名记录 %1 不是普通文件。</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>无法读取重命名记录 %1 的第 %2 行。</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>已删除旧的重命名记录：%1 个。记录保留每个文件夹最新的一次重命名，以及最近 30 天内最新的 50 次。</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1；不再处理其中的内容及包含它的文件夹</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>警告：%1：%2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1（未计入汇总）</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>“%1”</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>、</translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>非 UTF-8 字节已按 Windows-1252 读取</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>非 UTF-8 字节：Windows 不接受</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>已替换 %1：Windows 不接受</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows 不接受 %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>已删除控制字符 %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows 不接受控制字符 %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>已删除末尾的句点和空格：Windows 不接受</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows 不接受以句点或空格结尾的名称</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>已删除开头的空格：OneDrive 不接受</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive 不接受以空格开头的名称</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>清理后为空：已命名为“untitled”</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>已将“_vti_”改为“-vti-”：OneDrive 不接受</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive 不接受名称中的“_vti_”</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>已缩短：%1 个 UTF-16 单元，Windows 最多接受 255 个</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>超过 255 个 UTF-16 单元 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows 会把 %1 当作设备：已添加“_”</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows 会把 %1 当作设备</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows 会把它当作 %1：已编号 (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows 会把它当作 %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>路径在目标位置超长 %1 个字符：已缩短其中的名称</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>路径在目标位置超长 %1 个字符：请缩短上层文件夹</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive 从不同步 .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive 从不同步 desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive 从不同步以 ~$ 开头的名称</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 无法存放 4 GiB 及以上的文件 (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 无法存放符号链接</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>被拒绝</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one entry.</extracomment>
            <translation>；</translation>
        </message>
    </context>
    <context>
        <name>WhyText</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a rule acted on, between quotation marks.</extracomment>
            <translation>“%1”</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>、</translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>兼容字符已转换（%1 → %2）</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>字母与重音符号已合成</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>已删除控制字符 %1</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>已删除控制字符 %1</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>已替换 %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>印刷引号已改为直引号</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>空白已整理</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>已删除开头的连字符</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>已删除结尾的点</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>已删除结尾的空格</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>已合并连续的连字符</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>已合并连续的点</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>清理后为空：已命名为“untitled”</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>已缩短为 %1 个字符</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>不会重命名：%1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>名称（仅大小写不同）已被占用：已编号（%1）</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>名称已被占用：已编号（%1）</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one row.</extracomment>
            <translation>；</translation>
        </message>
        <message>
            <source>‹%1›</source>
            <extracomment>A character named within a text, as in "a‹tab›b".</extracomment>
            <translation>〈%1〉</translation>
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
            <translation>水平滚动</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>垂直滚动</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>预览(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>应用重命名(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>撤销重命名(&amp;U)</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>清除(&amp;L)</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>复制全部日志(&amp;O)</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>应用重命名</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>撤销重命名</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>在其文件夹中恢复上次重命名所更改的名称</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>复制全部日志</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>操作和状态</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>停止(&amp;T)</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>已复制</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>日志为空。</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>已将全部日志复制到剪贴板。</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>错误：%1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>全部勾选(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>全部取消勾选(&amp;U)</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>所有文件均正常</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>需要清理的文件名</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>新名称</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>原因</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[无法读取] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>（已排除：保留原名）</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>重命名失败：%1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>名称中包含：%1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>项目和日志</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>需要修正的项目</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>需要清理的文件名</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>所选文件夹中名称需要修正的项目</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>重命名日志</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>每个已重命名的项目或错误占一行，最后是摘要；只读</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>错误：%1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>所有文件均正常</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln 个项目需要修正</numerusform>
            </translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>The status line: how many entries need a fix, then how many the destination will still refuse.</extracomment>
            <translation>%1；%2</translation>
        </message>
        <message numerus="yes">
            <source>%Ln that Windows will still refuse</source>
            <translation>
                <numerusform>%Ln 个 Windows 仍会拒绝</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln 个 FAT32 仍会拒绝</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln 个 OneDrive 仍会拒绝</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>正在扫描… %1 个项目</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>正在重命名… %1 个项目</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>正在恢复… %1 个项目</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>正在扫描… %1/%2 个项目</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>正在重命名… %1/%2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>正在恢复… %1/%2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>文件夹</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>选定的文件夹(&amp;F)：</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>选定的文件夹</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>要检查并重命名其中项目名称的文件夹路径</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>浏览(&amp;B)</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>包括子文件夹(&amp;S)</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>包括子文件夹</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>同时列出并重命名所选文件夹下所有文件夹中的项目</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>目标位置(&amp;D)：</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>仅清理规则</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>Windows 电脑或驱动器</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>U 盘或存储卡 (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive 或 SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>目标位置</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>文件要去的地方：它拒绝的内容会被修正，无法修正的会被显示</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>目标文件夹(&amp;E)：</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Backup\Photos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>目标文件夹</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>条目要放入的文件夹，按目标位置的写法填写；留空时为 D:\ 加上所选文件夹的名称</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>仅更改它拒绝的内容(&amp;R)</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>仅更改它拒绝的内容</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>不使用清理规则，只更改目标位置拒绝的内容</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>制表符</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>换行符</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>回车符</translation>
        </message>
        <message>
            <source>space</source>
            <translation>空格</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>不换行空格</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>软连字符</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>半角空格</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>全角宽空格</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>窄空格</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>零宽空格</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>零宽不连字</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>零宽连字</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>从左至右标记</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>从右至左标记</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>从左至右嵌入</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>从右至左嵌入</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>方向格式结束</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>从左至右强制</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>从右至左强制</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>窄不换行空格</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>词连接符</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>从左至右隔离</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>从右至左隔离</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>首强隔离</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>方向隔离结束</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>表意文字空格</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>零宽不换行空格</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the names of characters in a list.</extracomment>
            <translation>、</translation>
        </message>
    </context>
    <context>
        <name>velmora::ErrorJump</name>
        <message>
            <source>Selects the next error line of the log (F8; Shift+F8: the one before)</source>
            <extracomment>The tooltip of the button beside the log that selects its next error line.</extracomment>
            <translation>选中日志中的下一条错误行（F8；Shift+F8：上一条）</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>下一个错误（共 %Ln 个）(&amp;E)</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>此列表显示的是另一个文件夹。请按“预览”列出此文件夹。</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>撤销 %1 中的 %Ln 次重命名</numerusform>
            </translation>
        </message>
    </context>
</TS>
