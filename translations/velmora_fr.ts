<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>le nom nettoyé %1 contient '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>aucun nom libre parmi les %1 premiers candidats pour %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>le nouveau nom %1 ferait %2 octets ; ce système de fichiers en accepte au plus %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>octet nul incorporé</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>un autre élément porte maintenant ce nom ; %1 n’est pas restauré</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>impossible de confirmer qu’il s’agit de l’élément renommé ; %1 n’est pas restauré</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>l’ancien nom %1 est maintenant utilisé</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>Le dossier a été déplacé ou remplacé depuis le renommage ; aucun nom n’a été rétabli.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>un point de montage : le parcours reste sur un seul système de fichiers</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>le même dossier que l’un de ceux qui le contiennent</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>n’est plus là sous ce nom</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>déplacé hors de sa place dans l’arborescence pendant que le parcours s’y trouvait ; plus rien n’y est fait</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>non parcouru : ce n’est plus le dossier trouvé par le parcours</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>déplacé ou remplacé pendant le parcours ; plus rien n’est fait dans ce dossier ni dans ceux qui le contiennent</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Renommé : %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Restauré : %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>ERREUR : %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>ERREUR DE NETTOYAGE : %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>ERREUR D’APERÇU sur %1 : %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Non parcouru : %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Arrêté après %1 éléments sur %2.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Arrêté pendant la lecture du dossier (éléments lus : %1).</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Arrêté (éléments traités : %1).</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Exclu : %Ln élément</numerusform>
                <numerusform>Exclus : %Ln éléments</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n fichier renommé. Erreurs : %1 ---</numerusform>
                <numerusform>--- %n fichiers renommés. Erreurs : %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n fichier restauré. Erreurs : %1 ---</numerusform>
                <numerusform>--- %n fichiers restaurés. Erreurs : %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Aucun dossier</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Veuillez d’abord sélectionner un dossier.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Impossible de lire le dossier :</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Impossible d’annuler le renommage dans :</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>impossible de le distinguer d’un élément créé depuis le renommage ; %1 n’est pas restauré</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>un élément créé depuis le renommage porte maintenant ce nom ; %1 n’est pas restauré</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>il a changé depuis le renommage et peut être un autre élément ; %1 n’est pas restauré</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>le dossier a été déplacé ou remplacé depuis le renommage ; ses renommages ne sont pas annulés</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Ce renommage a déjà été annulé.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Le journal des renommages ne peut pas être écrit (%1) ; ce renommage ne pourra être annulé que tant que la fenêtre reste ouverte.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>Le journal des renommages ne peut pas noter cette annulation (%1) ; ce renommage pourra être proposé de nouveau à l’annulation.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>l’annulation ne survivra pas à la fenêtre</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>un renommage ou une annulation est en cours dans ce dossier ; réessayez une fois terminé</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Ce renommage a été interrompu ; les renommages que son journal a conservés sont annulés.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Le journal des renommages ne peut pas être lu (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>Le journal des renommages %1 n’est pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Le journal des renommages %1 ne peut pas être lu à la ligne %2.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Anciens journaux de renommage supprimés : %1. Le journal garde le renommage le plus récent de chaque dossier et les 50 plus récents des 30 derniers jours.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1 ; plus rien n’est fait dans ce dossier ni dans ceux qui le contiennent</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>AVERTISSEMENT : %1 : %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (non compté dans le bilan)</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>« %1 »</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>octets non UTF-8, lus en Windows-1252</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>octets non UTF-8 : Windows les refuse</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 remplacé : Windows le refuse</numerusform>
                <numerusform>%1 remplacés : Windows les refuse</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows refuse %1</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>caractère de contrôle %1 supprimé</numerusform>
                <numerusform>caractères de contrôle %1 supprimés</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows refuse le caractère de contrôle %1</numerusform>
                <numerusform>Windows refuse les caractères de contrôle %1</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>points et espaces finaux supprimés : Windows les refuse</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows refuse un nom finissant par un point ou une espace</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>espaces initiales supprimées : OneDrive les refuse</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive refuse un nom commençant par une espace</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>plus rien ne reste : nommé « untitled »</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>« _vti_ » changé en « -vti- » : OneDrive le refuse</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive refuse « _vti_ » dans un nom</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>raccourci : %1 unités UTF-16, Windows en accepte 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>plus de 255 unités UTF-16 (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows prend %1 pour un périphérique : « _ » ajouté</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows prend %1 pour un périphérique</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows le prend pour %1 : numéroté (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows le prend pour %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>chemin trop long de %1 caractères à la destination : noms raccourcis</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>chemin trop long de %1 caractères à la destination : raccourcissez un dossier au-dessus</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive ne synchronise jamais .lock</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive ne synchronise jamais desktop.ini</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive ne synchronise jamais les noms commençant par ~$</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 ne contient aucun fichier de 4 Gio ou plus (%1 Gio)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 ne contient aucun lien symbolique</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>refusé</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one entry.</extracomment>
            <translation> ; </translation>
        </message>
    </context>
    <context>
        <name>WhyText</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a rule acted on, between quotation marks.</extracomment>
            <translation>« %1 »</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>forme de compatibilité remplacée (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>lettres et accents composés</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>caractère de contrôle %1 supprimé</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>caractères de contrôle %1 supprimés</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>remplacement de %1</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>guillemets typographiques simplifiés</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>espacement nettoyé</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>tirets initiaux supprimés</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>points finaux supprimés</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>espaces finaux supprimés</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>tirets doubles fusionnés</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>points répétés fusionnés</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>plus rien ne reste : nommé « untitled »</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>raccourci à %1 caractères</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Non renommé : %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>nom déjà pris, à la casse près : numéroté (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>nom déjà pris : numéroté (%1)</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one row.</extracomment>
            <translation> ; </translation>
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
            <translation>Défilement horizontal</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Défilement vertical</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>&amp;Aperçu</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Renommer</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>A&amp;nnuler le renommage</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Effacer</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>&amp;Copier tout le journal</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Annuler le renommage</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Rétablit, dans son dossier, les noms changés par le dernier renommage</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Copier tout le journal</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Actions et état</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>Arrê&amp;ter</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copié</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>Le journal est vide.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Tout le journal a été copié dans le presse-papiers.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERREUR : %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>Tout &amp;cocher</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>Tout &amp;décocher</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Tous les fichiers sont corrects</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Noms de fichiers à nettoyer</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nouveau nom</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Raison</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[ILLISIBLE] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(exclu : garde son nom)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Échec du renommage : %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Son nom contient : %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Éléments et journal</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Éléments à corriger</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Noms de fichiers à nettoyer</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Éléments du dossier sélectionné dont le nom doit être corrigé</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Journal des renommages</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Une ligne par élément renommé ou par erreur, puis un résumé ; lecture seule</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>ERREUR : %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Tous les fichiers sont corrects</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln élément à corriger</numerusform>
                <numerusform>%Ln éléments à corriger</numerusform>
            </translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>The status line: how many entries need a fix, then how many the destination will still refuse.</extracomment>
            <translation>%1 ; %2</translation>
        </message>
        <message numerus="yes">
            <source>%Ln that Windows will still refuse</source>
            <translation>
                <numerusform>%Ln que Windows refusera encore</numerusform>
                <numerusform>%Ln que Windows refusera encore</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln que FAT32 refusera encore</numerusform>
                <numerusform>%Ln que FAT32 refusera encore</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln que OneDrive refusera encore</numerusform>
                <numerusform>%Ln que OneDrive refusera encore</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Analyse… %1 éléments</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Renommage… %1 éléments</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Restauration… %1 éléments</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Analyse… %1 éléments sur %2</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Renommage… %1 sur %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Restauration… %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>&amp;Dossier sélectionné :</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Dossier sélectionné</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Chemin du dossier dont les noms des éléments sont vérifiés et renommés</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Parcourir</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Parcourir</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>Inclure les &amp;sous-dossiers</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Lister et renommer aussi les éléments de tous les dossiers sous le dossier sélectionné</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>Dest&amp;ination :</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Règles de nettoyage seules</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>PC ou disque Windows</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>Clé USB ou carte mémoire (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive ou SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Où vont les fichiers : ce qu’elle refuse est corrigé, ou signalé quand ce n’est pas possible</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>D&amp;ossier de destination :</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Sauvegarde\Photos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Dossier de destination</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>Le dossier où vont les entrées, écrit comme la destination l’écrit ; vide : D:\ et le nom du dossier sélectionné</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Ne &amp;modifier que ce qu’elle refuse</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Ne modifier que ce qu’elle refuse</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Au lieu des règles de nettoyage, ne modifier que ce que la destination refuse</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>tabulation</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>saut de ligne</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>retour chariot</translation>
        </message>
        <message>
            <source>space</source>
            <translation>espace</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>espace insécable</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>trait d’union conditionnel</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>espace demi-cadratin</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>espace cadratin</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>espace fine</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>espace sans chasse</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>antiliant sans chasse</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>liant sans chasse</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>marque gauche à droite</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>marque droite à gauche</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>enchâssement gauche à droite</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>enchâssement droite à gauche</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>fin de formatage directionnel</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>forçage gauche à droite</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>forçage droite à gauche</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>espace fine insécable</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>gluon de mots</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>isolat gauche à droite</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>isolat droite à gauche</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>isolat du premier fort</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>fin d’isolat directionnel</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>espace idéographique</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>espace insécable sans chasse</translation>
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
            <translation>Sélectionne la ligne d’erreur suivante du journal (F8 ; Maj+F8 : la précédente)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>&amp;Erreur suivante sur %Ln</numerusform>
                <numerusform>&amp;Erreur suivante sur %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Cette liste montre un autre dossier. Appuyez sur Aperçu pour lister ce dossier.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>Annuler %Ln renommage dans %1</numerusform>
                <numerusform>Annuler %Ln renommages dans %1</numerusform>
            </translation>
        </message>
    </context>
</TS>
