<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>整理後の名前 %1 に '/' が含まれています</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>%2 について、最初の %1 個の候補に使用できる名前がありません</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>新しい名前 %1 は %2 バイトになります。このファイルシステムの上限は %3 バイトです</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>NULL バイトが含まれています</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>現在この名前は別の項目が使用しています。%1 は元に戻しません</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>名前を変更した項目であることを確認できませんでした。%1 は元に戻しません</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>元の名前 %1 は現在使用中です</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>名前の変更後にフォルダーが移動または置き換えられました。名前は元に戻していません。</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>マウントポイントです。走査は 1 つのファイルシステム内にとどまります</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>これを含むフォルダーのいずれかと同じフォルダーです</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>この名前ではもう存在しません</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>走査がこの中にある間にツリー内の元の場所から移動されました。この中ではこれ以上何も行いません</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>未走査: 走査で見つかったフォルダーではなくなっています</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>走査中に移動または置き換えられました。このフォルダーとこれを含むフォルダーではこれ以上何も行いません</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>名前を変更: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>復元: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>エラー: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>整理エラー: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>プレビューエラー (%1): %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>未走査: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>%2 項目中 %1 項目で停止しました。</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>フォルダーの読み込み中に停止しました (%1 項目)。</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>%1 項目で停止しました。</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>除外: %Ln 項目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n 個のファイルの名前を変更しました。エラー: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n 個のファイルを復元しました。エラー: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>フォルダーが選択されていません</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>先にフォルダーを選択してください。</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>フォルダーを読み込めません:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>次のフォルダーで名前の変更を元に戻せません:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>名前の変更後に作成された項目と区別できません。%1 は元に戻しません</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>名前の変更後に作成された項目が現在この名前を使用しています。%1 は元に戻しません</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>名前の変更後に変更されており、別の項目の可能性があります。%1 は元に戻しません</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>名前の変更後にフォルダーが移動または置き換えられました。その中の名前の変更は元に戻しません</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>この名前の変更はすでに元に戻されています。</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>名前の変更の記録を書き込めません (%1)。この変更を元に戻せるのはウィンドウを開いている間だけです。</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>名前の変更の記録にこの取り消しを書き込めません (%1)。この変更を元に戻す操作が再び表示される場合があります。</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>元に戻す操作はウィンドウを閉じると使えなくなります</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>このフォルダーでは名前の変更または取り消しが実行中です。終了してからもう一度お試しください</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>この名前の変更は途中で中断されました。記録に残っている変更を元に戻します。</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>名前の変更の記録を読み込めません (%1)。</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>名前の変更の記録 %1 は通常のファイルではありません。</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>名前の変更の記録 %1 の %2 行目を読み込めません。</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>古い名前の変更の記録を削除しました: %1。各フォルダーの最新の変更と、過去 30 日間の最新 50 件を保持します。</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1。このフォルダーとこれを含むフォルダーではこれ以上何も行いません</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>警告: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1（集計には含まれません）</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>「%1」</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>、</translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>UTF-8 でないバイトを Windows-1252 として読み替え</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>UTF-8 でないバイト: Windows は受け付けません</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 を置き換え: Windows は受け付けません</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows は %1 を受け付けません</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>制御文字 %1 を削除</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows は制御文字 %1 を受け付けません</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>末尾のピリオドと空白を削除: Windows は受け付けません</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows はピリオドや空白で終わる名前を受け付けません</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>先頭の空白を削除: OneDrive は受け付けません</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive は空白で始まる名前を受け付けません</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>何も残らないため「untitled」と命名</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>「_vti_」を「-vti-」に変更: OneDrive は受け付けません</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive は名前の中の「_vti_」を受け付けません</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>短縮: %1 UTF-16 単位、Windows は 255 まで</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>255 UTF-16 単位を超えています (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows は %1 をデバイスと見なします:「_」を追加</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows は %1 をデバイスと見なします</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows は %1 と同じ名前と見なします: 番号付け (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows は %1 と同じ名前と見なします</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>保存先でパスが %1 文字長すぎます: パス上の名前を短縮</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>保存先でパスが %1 文字長すぎます: 上位のフォルダーを短くしてください</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive は .lock を同期しません</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive は desktop.ini を同期しません</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive は ~$ で始まる名前を同期しません</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 は 4 GiB 以上のファイルを保存できません (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 はシンボリックリンクを保存できません</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>拒否</translation>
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
            <translation>「%1」</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>、</translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>互換文字を変換 (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>文字とアクセントを合成</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>制御文字 %1 を削除</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>制御文字 %1 を削除</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>%1 を置換</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>装飾引用符を通常の引用符に変換</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>空白を整理</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>先頭のハイフンを削除</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>末尾のドットを削除</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>末尾の空白を削除</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>連続したハイフンを 1 つに結合</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>連続したドットを 1 つに結合</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>何も残らないため「untitled」と命名</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>%1 文字に短縮</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>名前は変更されません: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>大文字と小文字の違いだけの名前が使用中: 番号を付加 (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>名前が使用中: 番号を付加 (%1)</translation>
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
            <translation>水平スクロール</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>垂直スクロール</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>プレビュー(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>名前を変更(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>名前の変更を元に戻す(&amp;U)</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>クリア(&amp;L)</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>ログをすべてコピー(&amp;O)</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>名前の変更を元に戻す</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>前回の名前の変更で変わった名前を、そのフォルダー内で元に戻します</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>ログをすべてコピー</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>操作と状態</translation>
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
            <translation>待機中</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>コピーしました</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>ログは空です。</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>ログ全体をクリップボードにコピーしました。</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>エラー: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>すべてチェック(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>すべてのチェックを外す(&amp;U)</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>すべてのファイルに問題はありません</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>整理が必要なファイル名</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>新しい名前</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>理由</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[読み取り不可] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>（除外：名前はそのまま）</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>名前の変更に失敗しました：%1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>名前に含まれる文字：%1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>項目とログ</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>修正が必要な項目</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>整理が必要なファイル名</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>選択したフォルダー内の、名前の修正が必要な項目</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>名前変更ログ</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>名前を変更した項目またはエラーごとに 1 行、最後に概要。読み取り専用</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>エラー: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>すべてのファイルに問題はありません</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>修正が必要な項目: %Ln</numerusform>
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
                <numerusform>Windows がなお拒否する項目: %Ln</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>FAT32 がなお拒否する項目: %Ln</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>OneDrive がなお拒否する項目: %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>待機中</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>スキャン中… %1 項目</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>名前を変更中… %1 項目</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>復元中… %1 項目</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>スキャン中… %1 / %2 項目</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>名前を変更中… %1 / %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>復元中… %1 / %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>選択したフォルダー(&amp;F):</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>選択したフォルダー</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>項目の名前を確認して変更するフォルダーのパス</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>参照(&amp;B)</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>参照</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>サブフォルダーを含める(&amp;S)</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>サブフォルダーを含める</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>選択したフォルダー以下のすべてのフォルダーの項目も一覧表示して名前を変更します</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>保存先(&amp;D):</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>クリーニング規則のみ</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>Windows PC またはドライブ</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>USB メモリーまたはメモリーカード (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive または SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>ファイルの行き先。そこで拒否されるものは修正され、修正できないものは表示されます</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>保存先のフォルダー(&amp;E):</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Backup\Photos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>保存先のフォルダー</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>エントリーが入るフォルダー。保存先での書き方で入力します。空のときは D:\ と選択したフォルダーの名前です</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>拒否されるものだけを変更(&amp;R)</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>拒否されるものだけを変更</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>クリーニング規則の代わりに、保存先が拒否するものだけを変更します</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>タブ</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>改行</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>復帰</translation>
        </message>
        <message>
            <source>space</source>
            <translation>スペース</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>ノーブレークスペース</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>ソフトハイフン</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>En スペース</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>Em スペース</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>細いスペース</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>ゼロ幅スペース</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>ゼロ幅非接合子</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>ゼロ幅接合子</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>左から右への記号</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>右から左への記号</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>左から右への埋め込み</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>右から左への埋め込み</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>方向書式の終了</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>左から右への強制</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>右から左への強制</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>狭いノーブレークスペース</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>単語結合子</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>左から右への分離</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>右から左への分離</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>最初の強い文字による分離</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>方向分離の終了</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>和字間隔</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>ゼロ幅ノーブレークスペース</translation>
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
            <translation>ログの次のエラー行を選択します（F8、Shift+F8：前の行）</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>次のエラー（全 %Ln 件）(&amp;E)</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>この一覧は別のフォルダーのものです。このフォルダーを一覧にするには「プレビュー」を押してください。</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>%1 での %Ln 件の名前変更を元に戻す</numerusform>
            </translation>
        </message>
    </context>
</TS>
