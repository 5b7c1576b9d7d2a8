<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>el nombre limpio %1 contiene '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>ningún nombre libre entre los primeros %1 candidatos para %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>el nombre nuevo %1 tendría %2 bytes; este sistema de archivos admite como máximo %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>byte nulo incrustado</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>otro elemento tiene ahora este nombre; %1 no se restaura</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>no se pudo confirmar que sea el elemento renombrado; %1 no se restaura</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>el nombre anterior %1 ya está en uso</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>La carpeta se movió o se reemplazó después del cambio de nombre; no se restauró ningún nombre.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>un punto de montaje: el recorrido no sale de un mismo sistema de archivos</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>la misma carpeta que una de las que la contienen</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>ya no está con este nombre</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>movida de su lugar en el árbol mientras el recorrido estaba en ella; no se hace nada más en ella</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>no recorrida: ya no es la carpeta que encontró el recorrido</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>movida o reemplazada durante el recorrido; no se hace nada más en ella ni en las carpetas que la contienen</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Renombrado: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Restaurado: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>ERROR: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>ERROR DE LIMPIEZA: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>ERROR DE VISTA PREVIA en %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>No recorrida: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Detenido tras %1 de %2 elementos.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Detenido al leer la carpeta (elementos leídos: %1).</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Detenido (elementos procesados: %1).</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Excluido: %Ln elemento</numerusform>
                <numerusform>Excluidos: %Ln elementos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n archivo renombrado. Errores: %1 ---</numerusform>
                <numerusform>--- %n archivos renombrados. Errores: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n archivo restaurado. Errores: %1 ---</numerusform>
                <numerusform>--- %n archivos restaurados. Errores: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Sin carpeta</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Seleccione primero una carpeta.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>No se puede leer la carpeta:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>No se pueden deshacer los cambios de nombre en:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>no se puede distinguir de un elemento creado después del cambio de nombre; %1 no se restaura</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>un elemento creado después del cambio de nombre tiene ahora este nombre; %1 no se restaura</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>cambió después del cambio de nombre y puede ser otro elemento; %1 no se restaura</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>la carpeta se movió o se reemplazó después del cambio de nombre; sus cambios de nombre no se deshacen</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Este cambio de nombre ya se deshizo.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>No se puede escribir el registro de cambios de nombre (%1); este cambio solo se podrá deshacer mientras la ventana siga abierta.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>El registro de cambios de nombre no puede anotar esta acción de deshacer (%1); puede que se vuelva a ofrecer deshacer este cambio.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>deshacer solo será posible mientras la ventana siga abierta</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>hay un cambio de nombres o una acción de deshacer en curso en esta carpeta; vuelva a intentarlo cuando termine</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Este cambio de nombres se interrumpió; se deshacen los cambios que su registro conservó.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>No se puede leer el registro de cambios de nombre (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>El registro de cambios de nombre %1 no es un archivo normal.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>No se puede leer el registro de cambios de nombre %1 en la línea %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Registros de cambios de nombre antiguos eliminados: %1. Se conservan el cambio más reciente de cada carpeta y los 50 más recientes de los últimos 30 días.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; no se hace nada más en ella ni en las carpetas que la contienen</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>AVISO: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (no contado en el resumen)</translation>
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
            <translation>bytes que no son UTF-8, leídos como Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>bytes que no son UTF-8: Windows los rechaza</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 sustituido: Windows lo rechaza</numerusform>
                <numerusform>%1 sustituidos: Windows los rechaza</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows rechaza %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>carácter de control %1 eliminado</numerusform>
                <numerusform>caracteres de control %1 eliminados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows rechaza el carácter de control %1</numerusform>
                <numerusform>Windows rechaza los caracteres de control %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>puntos y espacios finales eliminados: Windows los rechaza</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows rechaza un nombre que termina en punto o espacio</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>espacios iniciales eliminados: OneDrive los rechaza</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive rechaza un nombre que empieza por un espacio</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>no quedó nada: nombrado «untitled»</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>«_vti_» convertido en «-vti-»: OneDrive lo rechaza</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive rechaza «_vti_» en un nombre</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>acortado: %1 unidades UTF-16, Windows admite 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>más de 255 unidades UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows toma %1 por un dispositivo: se añadió «_»</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows toma %1 por un dispositivo</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows lo toma por %1: numerado (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows lo toma por %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>ruta %1 caracteres demasiado larga en el destino: nombres acortados</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>ruta %1 caracteres demasiado larga en el destino: acorte una carpeta superior</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive nunca sincroniza .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive nunca sincroniza desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive nunca sincroniza nombres que empiezan por ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 no admite archivos de 4 GiB o más (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 no admite enlaces simbólicos</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>rechazado</translation>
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
            <translation>forma de compatibilidad normalizada (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>letras y acentos compuestos</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>carácter de control %1 eliminado</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>caracteres de control %1 eliminados</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>sustitución de %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>comillas tipográficas simplificadas</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>espaciado corregido</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>guiones iniciales eliminados</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>puntos finales eliminados</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>espacios finales eliminados</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>guiones dobles unidos</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>puntos repetidos unidos</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>no quedó nada: nombrado «untitled»</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>acortado a %1 caracteres</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>No renombrado: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>nombre en uso salvo mayúsculas y minúsculas: numerado (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>nombre en uso: numerado (%1)</translation>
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
            <translation>Desplazamiento horizontal</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Desplazamiento vertical</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>&amp;Vista previa</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Renombrar</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>&amp;Deshacer renombrado</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Limpiar</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>C&amp;opiar todo el registro</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Renombrar</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Deshacer renombrado</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Restaura, en su carpeta, los nombres que cambió el último renombrado</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Copiar todo el registro</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Acciones y estado</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>De&amp;tener</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>El registro está vacío.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Registro completo copiado al portapapeles.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERROR: %1</translation>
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
            <translation>Todos los archivos son correctos</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nombres de archivo que requieren limpieza</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nombre nuevo</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Motivo</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[ILEGIBLE] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(excluido: conserva su nombre)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Error al cambiar el nombre: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Su nombre contiene: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Elementos y registro</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Elementos que necesitan corrección</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nombres de archivo que requieren limpieza</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Elementos de la carpeta seleccionada cuyos nombres necesitan corrección</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Registro de cambios de nombre</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Una línea por elemento renombrado o error y luego un resumen; solo lectura</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERROR: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Todos los archivos son correctos</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln elemento necesita corrección</numerusform>
                <numerusform>%Ln elementos necesitan corrección</numerusform>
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
                <numerusform>%Ln que Windows seguirá rechazando</numerusform>
                <numerusform>%Ln que Windows seguirá rechazando</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln que FAT32 seguirá rechazando</numerusform>
                <numerusform>%Ln que FAT32 seguirá rechazando</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln que OneDrive seguirá rechazando</numerusform>
                <numerusform>%Ln que OneDrive seguirá rechazando</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Analizando… %1 elementos</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Renombrando… %1 elementos</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Restaurando… %1 elementos</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Analizando… %1 de %2 elementos</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Renombrando… %1 de %2</translation>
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
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>&amp;Carpeta seleccionada:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Carpeta seleccionada</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Ruta de la carpeta cuyos nombres de elementos se comprueban y renombran</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Examinar</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Examinar</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>Incluir &amp;subcarpetas</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Incluir subcarpetas</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Listar y renombrar también los elementos de todas las carpetas dentro de la seleccionada</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>Dest&amp;ino:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Solo las reglas de limpieza</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>PC o unidad con Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>Memoria USB o tarjeta de memoria (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive o SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Adónde van los archivos: lo que rechaza se corrige o, donde no se puede, se muestra</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>C&amp;arpeta de destino:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Copia\Fotos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Carpeta de destino</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>La carpeta a la que van las entradas, escrita como la escribe el destino; vacía: D:\ y el nombre de la carpeta seleccionada</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Cam&amp;biar solo lo que rechaza</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Cambiar solo lo que rechaza</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>En lugar de las reglas de limpieza, cambiar solo lo que rechaza el destino</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>tabulador</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>salto de línea</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>retorno de carro</translation>
        </message>
        <message>
            <source>space</source>
            <translation>espacio</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>espacio de no separación</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>guion suave</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>espacio en</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>espacio em</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>espacio fino</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>espacio de ancho cero</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>antiunión de ancho cero</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>unión de ancho cero</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>marca de izquierda a derecha</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>marca de derecha a izquierda</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>incrustación de izquierda a derecha</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>incrustación de derecha a izquierda</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>fin de formato direccional</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>anulación de izquierda a derecha</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>anulación de derecha a izquierda</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>espacio estrecho de no separación</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>unión de palabras</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>aislamiento de izquierda a derecha</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>aislamiento de derecha a izquierda</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>aislamiento del primer fuerte</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>fin de aislamiento direccional</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>espacio ideográfico</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>espacio de no separación de ancho cero</translation>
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
            <translation>Selecciona la siguiente línea de error del registro (F8; Mayús+F8: la anterior)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Siguiente &amp;error de %Ln</numerusform>
                <numerusform>Siguiente &amp;error de %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Esta lista muestra otra carpeta. Pulse Vista previa para listar esta carpeta.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Deshacer %Ln cambio de nombre en %1</numerusform>
                <numerusform>Deshacer %Ln cambios de nombre en %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
