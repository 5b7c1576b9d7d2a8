<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>o nome limpo %1 contém '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>nenhum nome livre entre os primeiros %1 candidatos para %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>o novo nome %1 teria %2 bytes; este sistema de arquivos aceita no máximo %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>byte nulo embutido</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>outro item tem este nome agora; %1 não é restaurado</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>não foi possível confirmar que é o item renomeado; %1 não é restaurado</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>o nome antigo %1 agora está em uso</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>A pasta foi movida ou substituída depois da renomeação; nenhum nome foi restaurado.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>um ponto de montagem: a varredura não sai de um mesmo sistema de arquivos</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>a mesma pasta que uma das que a contêm</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>não está mais lá com este nome</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>movida do seu lugar na árvore enquanto a varredura estava nela; nada mais é feito nela</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>não percorrida: não é mais a pasta que a varredura encontrou</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>movida ou substituída durante a varredura; nada mais é feito nela nem nas pastas que a contêm</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Renomeado: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Restaurado: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>ERRO: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>ERRO DE LIMPEZA: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>ERRO DE PRÉ-VISUALIZAÇÃO em %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Não percorrida: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Interrompido após %1 de %2 itens.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Interrompido ao ler a pasta (itens lidos: %1).</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Interrompido (itens processados: %1).</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Deixado de fora: %Ln item</numerusform>
                <numerusform>Deixados de fora: %Ln itens</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n arquivo renomeado. Erros: %1 ---</numerusform>
                <numerusform>--- %n arquivos renomeados. Erros: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n arquivo restaurado. Erros: %1 ---</numerusform>
                <numerusform>--- %n arquivos restaurados. Erros: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Nenhuma pasta</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Selecione uma pasta primeiro.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Não foi possível ler a pasta:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Não foi possível desfazer as renomeações em:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>não é possível distingui-lo de um item criado depois da renomeação; %1 não é restaurado</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>um item criado depois da renomeação tem este nome agora; %1 não é restaurado</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>mudou depois da renomeação e pode ser outro item; %1 não é restaurado</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>a pasta foi movida ou substituída depois da renomeação; suas renomeações não são desfeitas</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Esta renomeação já foi desfeita.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Não foi possível gravar o registro de renomeações (%1); esta renomeação só poderá ser desfeita enquanto a janela estiver aberta.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>O registro de renomeações não pode anotar este desfazer (%1); a renomeação pode ser oferecida para desfazer de novo.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>desfazer não sobreviverá ao fechamento da janela</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>uma renomeação ou um desfazer está em andamento nesta pasta; tente novamente quando terminar</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Esta renomeação foi interrompida; as renomeações que o registro guardou são desfeitas.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Não é possível ler o registro de renomeações (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>O registro de renomeações %1 não é um arquivo comum.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Não é possível ler o registro de renomeações %1 na linha %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Registros de renomeação antigos removidos: %1. São mantidas a renomeação mais recente de cada pasta e as 50 mais recentes dos últimos 30 dias.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; nada mais é feito nela nem nas pastas que a contêm</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>AVISO: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (não contado no resumo)</translation>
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
            <translation>, </translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>bytes que não são UTF-8, lidos como Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>bytes que não são UTF-8: o Windows os recusa</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 substituído: o Windows o recusa</numerusform>
                <numerusform>%1 substituídos: o Windows os recusa</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>O Windows recusa %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>caractere de controle %1 removido</numerusform>
                <numerusform>caracteres de controle %1 removidos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>O Windows recusa o caractere de controle %1</numerusform>
                <numerusform>O Windows recusa os caracteres de controle %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>pontos e espaços finais removidos: o Windows os recusa</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>O Windows recusa um nome terminado em ponto ou espaço</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>espaços iniciais removidos: o OneDrive os recusa</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>O OneDrive recusa um nome iniciado por espaço</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nada restou: nomeado “untitled”</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>“_vti_” virou “-vti-”: o OneDrive o recusa</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>O OneDrive recusa “_vti_” em um nome</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>encurtado: %1 unidades UTF-16, o Windows aceita 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>mais de 255 unidades UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>O Windows toma %1 por um dispositivo: “_” acrescentado</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>O Windows toma %1 por um dispositivo</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>O Windows o toma por %1: numerado (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>O Windows o toma por %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>caminho %1 caracteres longo demais no destino: nomes nele encurtados</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>caminho %1 caracteres longo demais no destino: encurte uma pasta acima</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>O OneDrive nunca sincroniza .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>O OneDrive nunca sincroniza desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>O OneDrive nunca sincroniza nomes iniciados por ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 não comporta arquivo de 4 GiB ou mais (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 não comporta links simbólicos</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>recusado</translation>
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
            <translation>“%1”</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>forma de compatibilidade normalizada (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>letras e acentos compostos</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>caractere de controle %1 removido</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>caracteres de controle %1 removidos</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>substituição de %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>aspas tipográficas simplificadas</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>espaçamento ajustado</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>hifens iniciais removidos</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>pontos finais removidos</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>espaços finais removidos</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>hifens duplos unidos</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>pontos repetidos unidos</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nada restou: nomeado “untitled”</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>encurtado para %1 caracteres</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Não renomeado: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>nome em uso, exceto por maiúsculas/minúsculas: numerado (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>nome em uso: numerado (%1)</translation>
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
            <translation>Rolagem horizontal</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Rolagem vertical</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>Pré-&amp;visualizar</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Renomear</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>&amp;Desfazer renomeação</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Limpar</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>&amp;Copiar todo o registro</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pré-visualizar</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Desfazer renomeação</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Restaura, na pasta dela, os nomes alterados pela última renomeação</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Copiar todo o registro</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Ações e status</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>P&amp;arar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>O registro está vazio.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Registro inteiro copiado para a área de transferência.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERRO: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>&amp;Marcar todos</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>&amp;Desmarcar todos</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Todos os arquivos estão OK</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nomes de arquivos que precisam de limpeza</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Novo nome</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Motivo</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[ILEGÍVEL] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(deixado de fora: mantém o nome)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Falha ao renomear: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>O nome contém: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Itens e registro</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Itens que precisam de correção</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nomes de arquivos que precisam de limpeza</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Itens da pasta selecionada cujos nomes precisam de correção</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Registro de renomeação</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Uma linha por item renomeado ou erro, depois um resumo; somente leitura</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERRO: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Todos os arquivos estão OK</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln item precisa de correção</numerusform>
                <numerusform>%Ln itens precisam de correção</numerusform>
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
                <numerusform>%Ln que o Windows ainda vai recusar</numerusform>
                <numerusform>%Ln que o Windows ainda vai recusar</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln que o FAT32 ainda vai recusar</numerusform>
                <numerusform>%Ln que o FAT32 ainda vai recusar</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln que o OneDrive ainda vai recusar</numerusform>
                <numerusform>%Ln que o OneDrive ainda vai recusar</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Verificando… %1 itens</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Renomeando… %1 itens</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Restaurando… %1 itens</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Verificando… %1 de %2 itens</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Renomeando… %1 de %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Restaurando… %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>&amp;Pasta selecionada:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Pasta selecionada</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Caminho da pasta cujos nomes de itens são verificados e renomeados</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>Pr&amp;ocurar</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>Incluir &amp;subpastas</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Incluir subpastas</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Também listar e renomear os itens de todas as pastas dentro da selecionada</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>Des&amp;tino:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Somente as regras de limpeza</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>PC ou unidade com Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>Pen drive ou cartão de memória (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive ou SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Para onde vão os arquivos: o que ele recusa é corrigido ou, quando não é possível, mostrado</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>Pasta &amp;no destino:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Backup\Fotos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Pasta no destino</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>A pasta para onde vão as entradas, escrita como o destino a escreve; vazia: D:\ e o nome da pasta selecionada</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Alt&amp;erar só o que ele recusa</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Alterar só o que ele recusa</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Em vez das regras de limpeza, alterar só o que o destino recusa</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>tabulação</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>quebra de linha</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>retorno de carro</translation>
        </message>
        <message>
            <source>space</source>
            <translation>espaço</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>espaço não separável</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>hífen suave</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>espaço en</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>espaço em</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>espaço fino</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>espaço de largura zero</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>não-unidor de largura zero</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>unidor de largura zero</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>marca da esquerda para a direita</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>marca da direita para a esquerda</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>incorporação da esquerda para a direita</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>incorporação da direita para a esquerda</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>fim da formatação direcional</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>substituição da esquerda para a direita</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>substituição da direita para a esquerda</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>espaço estreito não separável</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>unidor de palavras</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>isolamento da esquerda para a direita</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>isolamento da direita para a esquerda</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>isolamento do primeiro forte</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>fim do isolamento direcional</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>espaço ideográfico</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>espaço não separável de largura zero</translation>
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
            <translation>Seleciona a próxima linha de erro do registro (F8; Shift+F8: a anterior)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Próximo &amp;erro de %Ln</numerusform>
                <numerusform>Próximo &amp;erro de %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Esta lista mostra outra pasta. Pressione Pré-visualizar para listar esta pasta.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Desfazer %Ln renomeação em %1</numerusform>
                <numerusform>Desfazer %Ln renomeações em %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
