# fish completion for velmora: every option --help lists (a test holds the two
# to the same set).
complete -c velmora -s n -l check -d 'Show what --apply would rename; change nothing'
complete -c velmora -l dry-run -d 'Same as --check'
complete -c velmora -l apply -d 'Rename every entry whose name needs a fix'
complete -c velmora -l undo -d 'Rename back what the last rename pass in the folder did'
complete -c velmora -l list -d 'With --undo: list the rename passes the journal keeps'
complete -c velmora -l pass -x -d 'With --undo: undo the pass --undo --list numbers N'
complete -c velmora -s r -l recursive -d 'Also the entries of every sub-folder'
complete -c velmora -l strict -d 'Any warning makes the exit status 1'
complete -c velmora -l for -x -a 'windows usb onedrive' -d 'Also fix what the destination refuses'
complete -c velmora -l under -x -d 'The destination folder as the destination writes it'
complete -c velmora -l only-refused -d 'With --for: change only what the destination refuses'
complete -c velmora -l json -d 'One JSON object per line on standard output'
complete -c velmora -s 0 -l null -d 'NUL-ended records on standard output'
complete -c velmora -l color -d 'Colour the lines: --color=auto, always or never'
# Its value comes after '=' only, never as an argument of its own.
complete -c velmora -n 'string match -q -- "--color=*" (commandline -ct)' -f \
    -a '--color=auto --color=always --color=never'
complete -c velmora -s h -l help -d 'Show the help and exit'
complete -c velmora -s V -l version -d 'Show the version and exit'
