# bash completion for varnelctl. It completes commands, options and file
# names by their kind; it never runs varnelctl and never touches the network
# (a panel name after --name is left to the user).

_varnelctl_files() {
    # $1: an extended glob of the extensions to offer, besides folders.
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY+=( $(compgen -d -- "$cur") )
    COMPREPLY+=( $(compgen -f -X "!*.@($1)" -- "$cur") )
}

_varnelctl() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null 2>&1; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi
    shopt -s extglob

    local commands="new export import functions discover send retrieve diff backup layout render help"
    local target_options="--name --host --port --broadcast --udp-port --wait --timeout --connect-timeout --deadline"

    if [[ $cword -eq 1 ]]; then
        COMPREPLY=( $(compgen -W "$commands --help --version" -- "$cur") )
        return
    fi

    local command=${words[1]}
    # Values of options: files by their kind, or nothing to offer.
    case $prev in
        --functions)            _varnelctl_files "txt|TXT"; return ;;
        --from|--into)          _varnelctl_files "varn|VARN"; return ;;
        --name|--host|--port|--broadcast|--udp-port|--timeout|--connect-timeout|--deadline|--wait|--jobs|--size|--type)
            return ;;
    esac

    local options=""
    case $command in
        new)        options="--functions" ;;
        export)     options="" ;;
        import)     options="--into --functions" ;;
        functions)  if [[ $cword -eq 2 ]]; then COMPREPLY=( $(compgen -W "export" -- "$cur") ); return; fi
                    options="--from --functions" ;;
        discover)   options="--json --broadcast --udp-port --wait" ;;
        send)       options="$target_options --verify --jobs" ;;
        retrieve)   options="$target_options" ;;
        diff)       options="$target_options --json --all" ;;
        backup)     options="--name --jobs --broadcast --udp-port --wait --timeout --connect-timeout --deadline" ;;
        layout)     options="--size --type --json" ;;
        render)     options="--size --type" ;;
        help)       COMPREPLY=( $(compgen -W "$commands" -- "$cur") ); return ;;
    esac
    options="$options --help"

    if [[ $cur == -* ]]; then
        COMPREPLY=( $(compgen -W "$options" -- "$cur") )
        return
    fi

    case $command in
        new|send|layout)      _varnelctl_files "varn|VARN" ;;
        export|import|diff)   _varnelctl_files "varn|VARN|xpy|XPY|dat|DAT" ;;
        retrieve)             _varnelctl_files "xpy|XPY|dat|DAT" ;;
        functions)            _varnelctl_files "txt|TXT" ;;
        render)               _varnelctl_files "varn|VARN|png|PNG" ;;
        backup)               compopt -o filenames 2>/dev/null; COMPREPLY=( $(compgen -d -- "$cur") ) ;;
    esac
}
complete -F _varnelctl varnelctl
