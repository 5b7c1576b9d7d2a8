# bash completion for velmora
_velmora() {
    local cur prev words cword
    _init_completion || return

    # Every option --help lists; a test holds the two to the same set.
    local options='--check --dry-run --apply --undo --list --recursive --strict --json
        --null --help --version -n -r -0 -h -V --'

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
    if [[ $cur == -* && ! $after_dashes ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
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
