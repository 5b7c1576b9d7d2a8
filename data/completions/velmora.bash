# bash completion for velmora
_velmora() {
    local cur prev words cword
    _init_completion || return

    local i command= after_dashes=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --)
                after_dashes=yes
                break
                ;;
            --check | --dry-run | --apply | -n* | -[!-]*n*)
                command=yes
                ;;
        esac
    done
    if [[ $cur == -* && ! $after_dashes ]]; then
        COMPREPLY=($(compgen -W '--check --dry-run --apply --recursive --strict --json
            --null --help --version -n -r -0 -h -V --' -- "$cur"))
        return
    fi
    # The window opens a folder; --check and --apply take files as well.
    if [[ $command ]]; then
        _filedir
    else
        _filedir -d
    fi
}
complete -F _velmora velmora
