<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>il nome pulito %1 contiene '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>nessun nome libero tra i primi %1 candidati per %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>il nuovo nome %1 sarebbe lungo %2 byte; questo file system ne accetta al massimo %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>byte nullo incorporato</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>ora un altro elemento ha questo nome; %1 non viene ripristinato</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>non è stato possibile confermare che sia l’elemento rinominato; %1 non viene ripristinato</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>il vecchio nome %1 è ora in uso</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>La cartella è stata spostata o sostituita dopo la rinomina; nessun nome è stato ripristinato.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>un punto di montaggio: la scansione resta su un solo file system</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>la stessa cartella di una di quelle che la contengono</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>non c’è più con questo nome</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>spostata dal suo posto nell’albero mentre la scansione era al suo interno; non vi viene fatto altro</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>non visitata: non è più la cartella trovata dalla scansione</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>spostata o sostituita durante la scansione; non viene fatto altro né in essa né nelle cartelle che la contengono</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Rinominato: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Ripristinato: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>ERRORE: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>ERRORE DI PULIZIA: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>ERRORE DI ANTEPRIMA su %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Non visitata: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Interrotto dopo %1 elementi su %2.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Interrotto durante la lettura della cartella (elementi letti: %1).</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Interrotto (elementi elaborati: %1).</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Escluso: %Ln elemento</numerusform>
                <numerusform>Esclusi: %Ln elementi</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n file rinominato. Errori: %1 ---</numerusform>
                <numerusform>--- %n file rinominati. Errori: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n file ripristinato. Errori: %1 ---</numerusform>
                <numerusform>--- %n file ripristinati. Errori: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Nessuna cartella</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Selezionare prima una cartella.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Impossibile leggere la cartella:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Impossibile annullare la rinomina in:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>impossibile distinguerlo da un elemento creato dopo la rinomina; %1 non viene ripristinato</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>ora un elemento creato dopo la rinomina ha questo nome; %1 non viene ripristinato</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>è cambiato dopo la rinomina e potrebbe essere un altro elemento; %1 non viene ripristinato</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>la cartella è stata spostata o sostituita dopo la rinomina; le sue rinomine non vengono annullate</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Questa rinomina è già stata annullata.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Impossibile scrivere il registro delle rinomine (%1); questa rinomina si potrà annullare solo finché la finestra resta aperta.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>Il registro delle rinomine non può annotare questo annullamento (%1); la rinomina potrebbe essere proposta di nuovo per l’annullamento.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>l’annullamento non sopravvivrà alla finestra</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>in questa cartella è in corso una ridenominazione o un annullamento; riprovare quando sarà terminato</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Questa ridenominazione è stata interrotta; vengono annullate le ridenominazioni che il suo registro ha conservato.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Impossibile leggere il registro delle ridenominazioni (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>Il registro delle ridenominazioni %1 non è un file normale.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Impossibile leggere il registro delle ridenominazioni %1 alla riga %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Registri di ridenominazione vecchi rimossi: %1. Si conservano la ridenominazione più recente di ogni cartella e le 50 più recenti degli ultimi 30 giorni.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; non viene fatto altro né in essa né nelle cartelle che la contengono</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>AVVISO: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (non contato nel riepilogo)</translation>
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
            <translation>byte non UTF-8, letti come Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>byte non UTF-8: Windows li rifiuta</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 sostituito: Windows lo rifiuta</numerusform>
                <numerusform>%1 sostituiti: Windows li rifiuta</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows rifiuta %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>carattere di controllo %1 rimosso</numerusform>
                <numerusform>caratteri di controllo %1 rimossi</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows rifiuta il carattere di controllo %1</numerusform>
                <numerusform>Windows rifiuta i caratteri di controllo %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>punti e spazi finali rimossi: Windows li rifiuta</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows rifiuta un nome che finisce con un punto o uno spazio</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>spazi iniziali rimossi: OneDrive li rifiuta</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive rifiuta un nome che inizia con uno spazio</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>non è rimasto nulla: chiamato «untitled»</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>«_vti_» trasformato in «-vti-»: OneDrive lo rifiuta</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive rifiuta «_vti_» in un nome</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>accorciato: %1 unità UTF-16, Windows ne accetta 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>più di 255 unità UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows scambia %1 per un dispositivo: aggiunto «_»</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows scambia %1 per un dispositivo</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows lo scambia per %1: numerato (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows lo scambia per %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>percorso troppo lungo di %1 caratteri nella destinazione: nomi accorciati</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>percorso troppo lungo di %1 caratteri nella destinazione: accorcia una cartella superiore</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive non sincronizza mai .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive non sincronizza mai desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive non sincronizza mai i nomi che iniziano con ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 non contiene file da 4 GiB o più (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 non contiene collegamenti simbolici</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>rifiutato</translation>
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
            <translation>forma di compatibilità normalizzata (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>lettere e accenti composti</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>carattere di controllo %1 rimosso</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>caratteri di controllo %1 rimossi</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>sostituzione di %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>virgolette tipografiche semplificate</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>spaziatura sistemata</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>trattini iniziali rimossi</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>punti finali rimossi</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>spazi finali rimossi</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>trattini doppi uniti</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>punti ripetuti uniti</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>non è rimasto nulla: chiamato «untitled»</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>accorciato a %1 caratteri</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Non rinominato: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>nome già in uso a meno di maiuscole/minuscole: numerato (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>nome già in uso: numerato (%1)</translation>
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
            <translation>Scorrimento orizzontale</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Scorrimento verticale</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>&amp;Anteprima</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Rinomina</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>A&amp;nnulla rinomina</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Pulisci</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>C&amp;opia tutto il registro</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Annulla rinomina</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Ripristina, nella sua cartella, i nomi cambiati dall'ultima rinomina</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Pulisci</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Copia tutto il registro</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Azioni e stato</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>&amp;Ferma</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Ferma</translation>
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
            <translation>Copiato</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>Il registro è vuoto.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Intero registro copiato negli appunti.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERRORE: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>&amp;Seleziona tutti</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>&amp;Deseleziona tutti</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Tutti i file sono a posto</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nomi di file da pulire</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nuovo nome</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Motivo</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[ILLEGGIBILE] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(escluso: mantiene il nome)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Ridenominazione non riuscita: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Il suo nome contiene: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Elementi e registro</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Elementi da correggere</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Nomi di file da pulire</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Elementi della cartella selezionata i cui nomi vanno corretti</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Registro delle rinomine</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Una riga per ogni elemento rinominato o errore, poi un riepilogo; sola lettura</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERRORE: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Tutti i file sono a posto</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln elemento da correggere</numerusform>
                <numerusform>%Ln elementi da correggere</numerusform>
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
                <numerusform>%Ln che Windows rifiuterà ancora</numerusform>
                <numerusform>%Ln che Windows rifiuterà ancora</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln che FAT32 rifiuterà ancora</numerusform>
                <numerusform>%Ln che FAT32 rifiuterà ancora</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln che OneDrive rifiuterà ancora</numerusform>
                <numerusform>%Ln che OneDrive rifiuterà ancora</numerusform>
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
            <translation>Stato</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Scansione… %1 elementi</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Rinomina… %1 elementi</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Ripristino… %1 elementi</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Scansione… %1 elementi su %2</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Rinomina… %1 su %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Ripristino… %1 su %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>&amp;Cartella selezionata:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Cartella selezionata</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Percorso della cartella di cui si controllano e rinominano i nomi degli elementi</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Sfoglia</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Sfoglia</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>&amp;Includi sottocartelle</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Includi sottocartelle</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Elenca e rinomina anche gli elementi di tutte le cartelle sotto quella selezionata</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>D&amp;estinazione:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Solo le regole di pulizia</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>PC o unità Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>Chiavetta USB o scheda di memoria (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive o SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Dove vanno i file: ciò che rifiuta viene corretto o, dove non si può, mostrato</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>Carte&amp;lla di destinazione:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Backup\Foto</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Cartella di destinazione</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>La cartella in cui vanno le voci, scritta come la scrive la destinazione; se vuota, D:\ e il nome della cartella selezionata</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Cam&amp;bia solo ciò che rifiuta</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Cambia solo ciò che rifiuta</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Invece delle regole di pulizia, cambia solo ciò che la destinazione rifiuta</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>tabulazione</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>avanzamento riga</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>ritorno a capo</translation>
        </message>
        <message>
            <source>space</source>
            <translation>spazio</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>spazio unificatore</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>trattino morbido</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>spazio en</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>spazio em</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>spazio sottile</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>spazio a larghezza zero</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>non-unione a larghezza zero</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>unione a larghezza zero</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>segno da sinistra a destra</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>segno da destra a sinistra</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>incorporamento da sinistra a destra</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>incorporamento da destra a sinistra</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>fine formattazione direzionale</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>override da sinistra a destra</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>override da destra a sinistra</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>spazio unificatore stretto</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>unione di parole</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>isolamento da sinistra a destra</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>isolamento da destra a sinistra</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>isolamento del primo forte</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>fine isolamento direzionale</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>spazio ideografico</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>spazio unificatore a larghezza zero</translation>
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
            <translation>Seleziona la riga di errore successiva del registro (F8; Maiusc+F8: quella precedente)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>&amp;Errore successivo di %Ln</numerusform>
                <numerusform>&amp;Errore successivo di %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Questo elenco mostra un’altra cartella. Premi Anteprima per elencare questa cartella.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Annulla %Ln ridenominazione in %1</numerusform>
                <numerusform>Annulla %Ln ridenominazioni in %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
