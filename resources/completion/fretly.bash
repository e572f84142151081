# bash completion for fretly: the modes and options, the tunings of
# `fretly --list-tunings`, the device UIDs of `fretly --list-devices`, the
# preference keys of -KEY VALUE and audio files.

_fretly_tunings() {
    # The names, one per line, as the first tab-separated field.
    "$1" --list-tunings 2>/dev/null | cut -f1
}

# The devices of the input that the command line chooses (--demo,
# --input-file FILE), else of the sound server.
_fretly_devices() {
    local fretly=$1 i input=()
    shift
    for ((i = 1; i <= $#; i++)); do
        case ${!i} in
            --demo) input+=(--demo) ;;
            --input-file) ((i++)); input+=(--input-file "${!i}") ;;
        esac
    done
    "$fretly" --list-devices "${input[@]}" 2>/dev/null | sed -n 's/^UID:[[:space:]]*//p'
}

_fretly() {
    local cur prev words cword
    _init_completion -n = || return
    local fretly=${words[0]}

    case $prev in
        --tuning | -tuningName)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(_fretly_tunings "$fretly")" -- "$cur"))
            # Names hold blanks: escape them in what is inserted.
            [[ ${#COMPREPLY[@]} -gt 0 ]] && COMPREPLY=($(printf '%q\n' "${COMPREPLY[@]}"))
            return
            ;;
        --device | -deviceUID)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(_fretly_devices "$fretly" "${words[@]:1:cword-1}")" -- "$cur"))
            return
            ;;
        --estimator | -pitchEstimator)
            COMPREPLY=($(compgen -W "precise classic" -- "$cur"))
            return
            ;;
        -noteNames)
            COMPREPLY=($(compgen -W "letters solfege" -- "$cur"))
            return
            ;;
        --string)
            COMPREPLY=($(compgen -W "0 1 2 3 4 5" -- "$cur"))
            return
            ;;
        --count | -referencePitch | -logLevel | -minAmplitude | -minHarmonic | -webServer)
            return
            ;;
        -isInAutoMode | -checkForUpdates | -debug | -isDockTuningEnabled | -KTShowExtendedView)
            COMPREPLY=($(compgen -W "YES NO" -- "$cur"))
            return
            ;;
        --input-file)
            _filedir '@(wav|WAV|flac|FLAC|ogg|OGG|aif|aiff|AIF|AIFF)'
            return
            ;;
    esac

    local mode= word
    for word in "${words[@]:1:cword-1}"; do
        case $word in
            --analyze | --listen | --list-tunings | --list-devices) mode=$word ;;
            --) [[ $mode == --analyze ]] && { _filedir; return; } ;;
        esac
    done

    case $cur in
        --*)
            local options
            case $mode in
                --analyze) options="--json --tuning --estimator --" ;;
                --listen) options="--count --device --tuning --string --estimator --json --verbose --demo --input-file --loop" ;;
                --list-tunings) options= ;;
                --list-devices) options="--demo --input-file" ;;
                *) options="--analyze --listen --list-tunings --list-devices --help --version --demo --input-file --loop" ;;
            esac
            COMPREPLY=($(compgen -W "$options" -- "$cur"))
            ;;
        -*)
            COMPREPLY=($(compgen -W "-referencePitch -tuningName -isInAutoMode -pitchEstimator
                -checkForUpdates -webServer -debug -logLevel -deviceUID -noteNames" -- "$cur"))
            ;;
        *)
            [[ $mode == --analyze ]] && _filedir '@(wav|WAV|flac|FLAC|ogg|OGG|aif|aiff|AIF|AIFF)'
            ;;
    esac
}
complete -F _fretly fretly
