# bash completion for velmora
_velmora() {
    local cur prev words cword split
    # -s: "--color=WHEN" comes as prev "--color" and cur WHEN.
    _init_completion -s || return

    # Every option --help lists; a test holds the two to the same set.
    local options='--check --dry-run --apply --undo --list --pass --recursive --strict --json
        --null --color= --for --under --only-refused --help --version -n -r -0 -h -V --'

    case $prev in
        --for)
            COMPREPLY=($(compgen -W 'windows usb onedrive' -- "$cur"))
            return
            ;;
        --under)
            return
            ;;
    esac

    local i command=window after_dashes=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --)
                after_dashes=yes
                break
                ;;
            --undo)
                command=undo
                ;;
            --check | --dry-run | --apply | -n* | -[!-]*n*)
                command=entries
                ;;
        esac
    done
    # --pass takes the number --undo --list gives a pass.
    if [[ $prev == --pass ]]; then
        COMPREPLY=()
        return
    fi
    # --color takes its value after '=' only.
    if [[ $prev == --color && $split ]]; then
        COMPREPLY=($(compgen -W 'auto always never' -- "$cur"))
        return
    fi
    if [[ $cur == -* && ! $after_dashes ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    # --check and --apply take files as well; the window and --undo a folder.
    if [[ $command == entries ]]; then
        _filedir
    else
        _filedir -d
    fi
}
complete -F _velmora velmora
